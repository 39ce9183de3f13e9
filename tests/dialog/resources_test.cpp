// The parameter dialog, the about box and the error dialog as the host
// builds them from the plug-in's compiled resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "simhost/dialog/bitmap.h"
#include "simhost/dialog/dialog.h"
#include "simhost/dialog/dialog_template.h"
#include "simhost/dialog/item.h"
#include "tests/support/plugin_host.h"

using simhost::ItemKind;
using testing_support::PluginHost;

namespace {

// What one dialog item should be. Several labels share the id −1, so rows are matched to items by
// position and not by id.
struct ItemRow {
    int32_t id;
    ItemKind kind;
    simhost::DialogUnitsRect rect;
    std::string text;
};

// Finds a dialog among the plug-in's resources and parses it. A missing one is recorded as a
// failure and gives an empty template, so the caller's checks fail in turn instead of reading
// through an empty result.
simhost::DialogTemplate dialog_template(PluginHost& p, int32_t id)
{
    auto data = p.host.plugin().resources().find(simhost::kDialogResource, static_cast<uint16_t>(id));
    EXPECT_TRUE(data) << "dialog " << id;
    if (!data) return {};
    return simhost::parse_dialog_template(*data);
}

// Compares the items one by one in template order, so a swapped pair fails even if both items are
// right.
void expect_items(const simhost::DialogTemplate& dialog, const std::vector<ItemRow>& rows)
{
    // Keeps the loop from running past the shorter list. The assertion leaves only this function;
    // the calling test goes on.
    ASSERT_EQ(dialog.items.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const simhost::ItemTemplate& item = dialog.items[i];
        // Names the row in any failure, which matters because many rows have the same id or an
        // empty text.
        SCOPED_TRACE("item " + std::to_string(i) + " \"" + rows[i].text + "\" id " + std::to_string(rows[i].id));
        EXPECT_EQ(item.id, rows[i].id);
        EXPECT_EQ(simhost::kind_of(item), rows[i].kind) << simhost::to_string(simhost::kind_of(item));
        EXPECT_EQ(item.rect, rows[i].rect);
        EXPECT_EQ(item.text, rows[i].text);
    }
}

constexpr ItemKind kText = ItemKind::StaticText;
constexpr ItemKind kEdit = ItemKind::EditText;
constexpr ItemKind kPopup = ItemKind::Popup;
constexpr ItemKind kBox = ItemKind::Checkbox;
constexpr ItemKind kFrame = ItemKind::Frame;

// Rectangles are x, y, width and height in dialog units, not pixels. The OK button, for one,
// starts at 323 and is 50 wide, so it ends at 373, inside the dialog's width of 377.
TEST(Resources, ParameterDialogHoldsEveryItemWithItsRectangleAndText)
{
    PluginHost p;
    const simhost::DialogTemplate dialog = dialog_template(p, 16100);
    EXPECT_EQ(dialog.caption, "Tessarion");
    EXPECT_EQ(dialog.rect.width, 377);
    EXPECT_EQ(dialog.rect.height, 245);
    EXPECT_EQ(dialog.font, "MS Sans Serif");
    EXPECT_EQ(dialog.font_size, 8);
    // The rows follow the order of the resource. An item added or removed before the "#" label
    // also shifts the index 25 used for the style check after the table.
    expect_items(dialog, {
        {-1, kText, {210, 7, 39, 8}, "Dimensions:"}, {-1, kText, {258, 6, 21, 8}, "Steps:"},
        {-1, kText, {300, 6, 16, 8}, "Gap:"},
        {3, kText, {213, 20, 31, 8}, "Width"}, {4, kEdit, {258, 17, 35, 15}, ""}, {5, kEdit, {300, 17, 35, 15}, ""},
        {6, kText, {213, 36, 31, 8}, "Height"}, {7, kEdit, {258, 34, 35, 15}, ""}, {8, kEdit, {300, 34, 35, 15}, ""},
        {151, kFrame, {3, 0, 205, 54}, ""},
        {-1, kText, {69, 54, 17, 8}, "Type"}, {-1, kText, {113, 54, 20, 8}, "Width"},
        {-1, kText, {157, 54, 24, 8}, "Weight"}, {-1, kText, {207, 54, 20, 8}, "Offset"},
        {-1, kText, {252, 54, 23, 8}, "Extend"},
        {-1, kText, {4, 69, 38, 8}, "Bearer Bars"}, {11, kPopup, {53, 67, 48, 12}, ""},
        {9, kEdit, {105, 67, 40, 14}, ""}, {10, kEdit, {197, 67, 40, 14}, ""}, {12, kEdit, {243, 67, 40, 14}, ""},
        {-1, kText, {4, 86, 36, 8}, "Reg Marks"}, {14, kPopup, {53, 84, 48, 12}, ""},
        {13, kEdit, {151, 84, 40, 14}, ""}, {-1, kText, {288, 76, 68, 8}, "Reg Marks Alignment"},
        {15, kPopup, {288, 84, 48, 12}, ""}, {-1, kText, {335, 86, 8, 8}, "#"}, {16, kEdit, {345, 84, 25, 15}, ""},
        {-1, kText, {4, 104, 33, 8}, "Cut Marks"}, {22, kPopup, {53, 102, 48, 12}, ""},
        {19, kEdit, {105, 102, 40, 14}, ""}, {20, kEdit, {151, 102, 40, 14}, ""}, {21, kEdit, {197, 102, 40, 14}, ""},
        {-1, kText, {4, 125, 46, 8}, "Running Lines"}, {25, kBox, {53, 125, 25, 10}, "On"},
        {23, kEdit, {151, 123, 40, 14}, ""}, {65, kEdit, {197, 123, 40, 14}, ""}, {24, kEdit, {243, 123, 40, 14}, ""},
        {-1, kText, {4, 144, 30, 8}, "Shadows"}, {27, kBox, {53, 144, 25, 10}, "On"},
        {26, kEdit, {105, 142, 40, 14}, ""}, {66, kEdit, {197, 142, 40, 14}, ""}, {63, kEdit, {243, 142, 40, 14}, ""},
        {-1, kText, {4, 163, 20, 8}, "Colors"}, {18, kPopup, {53, 161, 48, 12}, ""},
        {17, kEdit, {197, 161, 40, 14}, ""},
        {-1, kText, {4, 183, 26, 8}, "Job Info"}, {30, kPopup, {53, 181, 48, 12}, ""},
        {28, kEdit, {151, 181, 40, 14}, ""}, {29, kEdit, {197, 181, 40, 14}, ""},
        {-1, kText, {288, 173, 31, 8}, "Info Color"}, {62, kPopup, {287, 181, 55, 12}, ""},
        {31, kEdit, {3, 199, 370, 14}, ""},
        {35, kBox, {3, 217, 57, 10}, "Distortion On"}, {43, kBox, {61, 217, 82, 10}, "Measure Die Bounds"},
        {34, kEdit, {3, 228, 23, 14}, ""}, {-1, kText, {28, 232, 8, 8}, "%"},
        {39, ItemKind::PushButton, {162, 228, 50, 14}, "Load"}, {38, ItemKind::PushButton, {215, 228, 50, 14}, "Save"},
        {2, ItemKind::PushButton, {269, 228, 50, 14}, "Cancel"}, {1, ItemKind::DefaultButton, {323, 228, 50, 14}, "OK"},
    });
    // "#" stands right-aligned before its field.
    EXPECT_EQ(dialog.items[25].style & 0x3u, 0x2u);
}

TEST(Resources, AboutBoxAndErrorDialog)
{
    PluginHost p;
    const simhost::DialogTemplate about = dialog_template(p, 16050);
    EXPECT_EQ(about.caption, "About Tessarion...");
    EXPECT_EQ(about.rect, (simhost::DialogUnitsRect{0, 0, 200, 145}));
    // The frame with id 151 is the place of the logo, as in the parameter dialog; the size of both
    // frames matters to the logo test at the end.
    expect_items(about, {{151, kFrame, {2, 2, 196, 51}, ""}, {1, ItemKind::DefaultButton, {80, 126, 40, 14}, "OK"}});

    const simhost::DialogTemplate error = dialog_template(p, 16051);
    EXPECT_EQ(error.caption, "Plug-in Error");
    EXPECT_EQ(error.rect, (simhost::DialogUnitsRect{0, 0, 185, 92}));
    expect_items(error, {{4, kFrame, {10, 10, 18, 20}, ""},
                         {2, kText, {43, 12, 126, 28}, "Message"},
                         {3, kText, {13, 66, 30, 8}, "Code"},
                         {1, ItemKind::DefaultButton, {127, 65, 50, 14}, "OK"}});
    // In the style, 0x00C00000 stands for the caption, 0x00080000 for the system menu and 0x80 for
    // the modal frame. Masking first leaves the dialogs free to set other bits.
    for (const auto* dialog : {&about, &error}) {
        EXPECT_EQ(dialog->font, "MS Sans Serif");
        EXPECT_EQ(dialog->font_size, 8);
        // A modal frame with a caption and a system menu.
        EXPECT_EQ(dialog->style & 0x00C80080u, 0x00C80080u);
    }
}

TEST(Resources, ErrorStringListAndLogo)
{
    PluginHost p;
    const simhost::Resources& resources = p.host.plugin().resources();
    // A filler takes the first id, so the pairs begin one later, at 16051.
    EXPECT_EQ(resources.string(16050), "<Mac strings begin at index 1>");
    const char* memory = "The filter cannot complete because there isn't enough memory (RAM) available.";
    // Each pair is a key followed by its message. Two of the keys share the memory message, and
    // the "<Others>" entry comes last.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"-108", memory},
        {"271", memory},
        {"SEGM", "The filter cannot complete because a layer is locked or invisible."},
        {"NESS", "The filter cannot complete because a path has too many anchor points."},
        {"!sel", "The selection is not valid for this filter."},
        {"<Others>", "The filter cannot complete because of an unknown error."},
    };
    // Pair i takes two ids in a row, 16051 + 2i for the key and 16052 + 2i for the message. The
    // sixth pair, i = 5, therefore has 16061 and 16062, and 16063 must be free.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(resources.string(static_cast<uint16_t>(16051 + 2 * i)), pairs[i].first);
        EXPECT_EQ(resources.string(static_cast<uint16_t>(16052 + 2 * i)), pairs[i].second);
    }
    EXPECT_FALSE(resources.string(16063)) << "the list ends after the last pair";

    auto logo = resources.find(simhost::kBitmapResource, uint16_t{152});
    ASSERT_TRUE(logo);
    const auto size = simhost::bitmap_size(*logo);
    // The size is optional, so it is checked before use; data that is no readable bitmap ends the
    // test here.
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 324);
    EXPECT_EQ(size->height, 82);
    EXPECT_EQ(size->bits_per_pixel, 24);
}

// A pixel of a 24-bit device-independent bitmap: its header first, then
// rows of blue, green and red bytes, each padded to four bytes, the bottom
// row first unless the height is negative.
struct Rgb {
    int r, g, b;
};

// Gives the pixel at column x and row y, with y counted from the top whichever way the rows are
// stored. Nothing is checked here: the caller must pass 24-bit data and a position inside the
// bitmap.
Rgb pixel(std::span<const uint8_t> dib, const simhost::BitmapSize& size, int32_t x, int32_t y)
{
    // Puts a 32-bit header field together from its bytes, lowest first, so neither the alignment
    // of the data nor the machine's byte order matters.
    const auto le32 = [&](std::size_t at) {
        return static_cast<uint32_t>(dib[at] | dib[at + 1] << 8 | dib[at + 2] << 16 | dib[at + 3] << 24);
    };
    // The height is the field at offset 8. It has to be read as signed, because its sign tells the
    // order of the rows.
    const bool bottom_up = static_cast<int32_t>(le32(8)) > 0;
    // Rounds the row's bytes up to a multiple of four: 5 pixels take 15 bytes and are stored in
    // 16, while the logo's 324 pixels take 972 and need no padding.
    const auto row = static_cast<std::size_t>((size.width * 3 + 3) / 4 * 4);
    const auto line = static_cast<std::size_t>(bottom_up ? size.height - 1 - y : y);
    const std::size_t at = le32(0) + line * row + static_cast<std::size_t>(x) * 3;
    return {dib[at + 2], dib[at + 1], dib[at]};
}

// Neighbours of the background differ by a level or so: it only fades.
bool an_edge_between(const Rgb& a, const Rgb& b)
{
    // The largest step in one channel that still counts as fading: a difference of 4 passes, while
    // 5 in any of the three channels makes an edge.
    constexpr int kFade = 4;
    return std::abs(a.r - b.r) > kFade || std::abs(a.g - b.g) > kFade || std::abs(a.b - b.b) > kFade;
}

// Both dialogs draw the logo at the top-left corner of item 151 and show no
// more of it than the item holds.  So from a margin before the item's right
// side on, the bitmap holds only the background: no pixel there differs
// from its neighbour to the left or above as one does at an edge of the art.
TEST(Resources, LogoArtFitsInsideEachLogoItemWithAMargin)
{
    // Counted in pixels, like the bitmap's columns.
    constexpr int32_t kMargin = 8;
    PluginHost p;
    auto logo = p.host.plugin().resources().find(simhost::kBitmapResource, uint16_t{152});
    ASSERT_TRUE(logo);
    const auto size = simhost::bitmap_size(*logo);
    ASSERT_TRUE(size);
    // The pixel reader takes three bytes for each pixel, so any other depth has to stop the test
    // here.
    ASSERT_EQ(size->bits_per_pixel, 24);
    for (const int32_t dialog_id : {16100, 16050}) {
        SCOPED_TRACE("dialog " + std::to_string(dialog_id));
        const simhost::DialogTemplate dialog = dialog_template(p, dialog_id);
        const auto item = std::find_if(dialog.items.begin(), dialog.items.end(),
                                       [](const simhost::ItemTemplate& i) { return i.id == 151; });
        // Must come before the item is used, as the end iterator may not be dereferenced.
        ASSERT_NE(item, dialog.items.end());
        // The item's rectangle is in dialog units and the bitmap in pixels, so it is converted
        // before the two are compared.
        const HostIntRect shown = simhost::to_pixels(item->rect);
        EXPECT_GE(shown.bottom - shown.top, size->height) << "every row shows";
        // The first column that has to be plain, counted from the item's left side, where the logo
        // starts. If this is at or past the bitmap's width, the inner loop has nothing to look at
        // and the check below passes.
        const int32_t plain_from = shown.right - shown.left - kMargin;
        // The bitmap's width stands for "no edge found", since no column has that index. Any edge
        // lowers it, and keeping the smallest column lets the failure message say how far left the
        // art reaches.
        int32_t first_edge = size->width;
        for (int32_t y = 0; y < size->height; ++y)
            for (int32_t x = std::max(plain_from, 0); x < size->width; ++x) {
                const Rgb here = pixel(*logo, *size, x, y);
                // The first plain column is not compared with its left neighbour, because that one
                // lies in the part where art is allowed. Row 0 has nothing above it, so it is
                // compared sideways only.
                if ((x > plain_from && an_edge_between(here, pixel(*logo, *size, x - 1, y))) ||
                    (y > 0 && an_edge_between(here, pixel(*logo, *size, x, y - 1))))
                    first_edge = std::min(first_edge, x);
            }
        EXPECT_EQ(first_edge, size->width) << "an edge of the art at column " << first_edge << "; the item shows "
                                           << shown.right - shown.left << " columns and the last " << kMargin
                                           << " stay plain";
    }
}

} // namespace
