// Reading binary dialog templates: the classic form, and bytes that end
// early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/dialog/dialog_template.h"
#include "simhost/dialog/item.h"

namespace {

// Collects a template as little-endian bytes. Nothing is padded unless align4 is called, and
// align4 counts from the start of data, so a template has to begin at offset 0.
struct Bytes {
    std::vector<uint8_t> data;
    void u16(uint16_t v)
    {
        data.push_back(static_cast<uint8_t>(v));
        data.push_back(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    // Writes 16-bit characters and a zero terminator, so "OK" takes 6 bytes. The cast through
    // uint8_t keeps a char above 0x7F from being sign-extended into a different code unit.
    void text(const std::string& s)
    {
        for (char c : s) u16(static_cast<uint8_t>(c));
        u16(0);
    }
    void align4()
    {
        while (data.size() % 4) data.push_back(0);
    }
};

// A classic template: caption "Old", font, an OK button and a static text
// without an id.
std::vector<uint8_t> classic_template()
{
    Bytes b;
    b.u32(0x80C800C0); // popup, caption, system menu, modal frame, set font
    b.u32(0);
    // The number of items. It has to match the item blocks written below.
    b.u16(2);
    for (uint16_t v : {0, 0, 100, 50}) b.u16(v);
    b.u16(0); // no menu
    b.u16(0); // default class
    b.text("Old");
    // The size and face name belong here only because the style has the set-font bit; without it
    // the items would follow the caption.
    b.u16(8);
    b.text("MS Sans Serif");
    // Each item starts on a 4-byte boundary. The header happens to end at byte 60, so this adds
    // nothing; the call after the button pads 90 to 92.
    b.align4();
    b.u32(0x50010001); // default push button
    b.u32(0);
    for (uint16_t v : {10, 20, 40, 14}) b.u16(v);
    b.u16(1);
    // 0xFFFF says that the class is given as a number, here 0x80 for a button, rather than as
    // text.
    b.u16(0xFFFF);
    b.u16(0x80);
    b.text("OK");
    b.u16(0);
    b.align4();
    b.u32(0x50000002); // right-aligned static
    b.u32(0);
    for (uint16_t v : {1, 2, 3, 4}) b.u16(v);
    // In this position 0xFFFF is the id, which reads back as -1. The class follows as text.
    b.u16(0xFFFF);
    b.text("static");
    b.text("#");
    b.u16(0);
    return b.data;
}

TEST(DialogTemplate, ReadsTheClassicForm)
{
    const auto data = classic_template();
    const simhost::DialogTemplate dialog = simhost::parse_dialog_template(data);
    EXPECT_FALSE(dialog.extended);
    EXPECT_EQ(dialog.caption, "Old");
    EXPECT_EQ(dialog.font, "MS Sans Serif");
    EXPECT_EQ(dialog.font_size, 8);
    EXPECT_EQ(dialog.rect, (simhost::DialogUnitsRect{0, 0, 100, 50}));
    ASSERT_EQ(dialog.items.size(), 2u);
    EXPECT_EQ(dialog.items[0].id, 1);
    EXPECT_EQ(simhost::kind_of(dialog.items[0]), simhost::ItemKind::DefaultButton);
    EXPECT_EQ(dialog.items[0].text, "OK");
    EXPECT_EQ(dialog.items[1].id, -1);
    EXPECT_EQ(dialog.items[1].control, simhost::ControlClass::Static) << "a class named in text";
    EXPECT_EQ(simhost::kind_of(dialog.items[1]), simhost::ItemKind::StaticText);
    EXPECT_EQ(dialog.items[1].rect, (simhost::DialogUnitsRect{1, 2, 3, 4}));
}

TEST(DialogTemplate, BytesThatEndEarlyAreRefused)
{
    const auto data = classic_template();
    // The cuts fall before any byte, inside the style, after the menu word, and inside the last
    // word of the 130 bytes.
    for (std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{20}, data.size() - 1}) {
        const std::vector<uint8_t> cut(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(simhost::parse_dialog_template(cut), simhost::DialogTemplateError) << size;
    }
}

} // namespace
