// The parameter dialog as it opens: every item filled from the record in
// the document's ruler units, the die's size, the popups, the procedures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialog_host.h"

using testing_support::DialogHost;

namespace {

// These tests run the filter's parameter request against the simulated host and then inspect the
// dialog it left behind. A scripted user supplies the actions; with no script left the dialog
// closes as Cancel, which is enough to see how it was filled. Tests that need particular values
// first finish one run with OK, change the record, and run again to see those values shown. The
// failure tests check the opposite path, where an alert appears and no dialog opens.
constexpr int32_t kRulerItems[] = {8, 5, 19, 21, 9, 10, 12, 24, 65, 26, 63, 66, 17, 29};
constexpr int32_t kPointItems[] = {20, 13, 23, 28};
constexpr int32_t kCountItems[] = {7, 4, 16};

// One ruler code with the unit the length items must get and the texts items 3 and 6 must show.
// The units and the texts are separate fields because they need not agree: code 9 gives the items
// inches but the size texts points.
struct RulerRow {
    int16_t ruler;
    int32_t item_units;
    const char* width;
    const char* height;
};

class RulerUnits : public ::testing::TestWithParam<RulerRow> {};

TEST_P(RulerUnits, SetTheLengthItemsAndTheDieSizeTexts)
{
    const RulerRow row = GetParam();
    DialogHost p(row.ruler);
    // No action is scripted, so the run ends as Cancel. The items can still be examined
    // afterwards, because the host keeps the closed dialog.
    EXPECT_EQ(p.get_parameters(), kHostCancelErr) << "the script ran out: closed as Cancel";
    ASSERT_TRUE(p.dialog_shown());
    // The 612 point width divided by 72 is 8.5 inches, times 2.54 is 21.59 cm, and divided by 12
    // is 51 picas. Decimals depend on the unit too: four for inches, centimeters and picas, three
    // for millimeters, none for points.
    EXPECT_EQ(p.item(3).text(), row.width);
    EXPECT_EQ(p.item(6).text(), row.height);
    for (int32_t id : kRulerItems) EXPECT_EQ(p.item(id).units(), row.item_units) << "item " << id;
    // Whatever the rulers: weights and the text size in points, the
    // distortion in percent, counts without units.
    for (int32_t id : kPointItems) EXPECT_EQ(p.item(id).units(), kHostUnitsPoints) << "item " << id;
    EXPECT_EQ(p.item(34).units(), kHostUnitsPercent);
    for (int32_t id : kCountItems) EXPECT_EQ(p.item(id).units(), kHostUnitsNone) << "item " << id;
}

// The die is 612 x 72 points.
INSTANTIATE_TEST_SUITE_P(EveryRulerCode, RulerUnits,
                         ::testing::Values(RulerRow{kHostRulerInches, kHostUnitsInches, "8.5000 in", "1.0000 in"},
                                           RulerRow{kHostRulerCentimeters, kHostUnitsCentimeters, "21.5900 cm", "2.5400 cm"},
                                           RulerRow{kHostRulerPoints, kHostUnitsPoints, "612 pts", "72 pts"},
                                           RulerRow{kHostRulerPicas, kHostUnitsPicas, "51.0000 p", "6.0000 p"},
                                           RulerRow{kHostRulerMillimeters, kHostUnitsMillimeters, "215.900 mm", "25.400 mm"},
                                           RulerRow{9, kHostUnitsInches, "612 pts", "72 pts"}));

// Two runs are needed: the first ends with OK and leaves a record to edit, the second must show
// the edited values. The second has no script, so it is expected to close as Cancel after filling
// the items.
TEST(DialogSetup, ShowsTheRecordInTheItemsUnitsAndPrecision)
{
    DialogHost p(kHostRulerMillimeters);
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    StepParams& params = p.params();
    // Record lengths are in points whatever the ruler: 72 points are one inch, shown as 25.4000
    // mm.
    params.ShadowWidth = 72;
    params.CMWeight = 2;
    params.DistortionAmt = 0.5f;
    params.LabelSize = 12;
    params.AcrossQuantity = 4;
    std::snprintf(params.Label, sizeof params.Label, "Job 42");
    params.RunningLinesOn = 7; // any value but 0 is on
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);

    EXPECT_EQ(p.item(26).text(), "25.4000 mm") << "shadow width in ruler units";
    EXPECT_EQ(p.item(20).text(), "2.0000 pt") << "weights in points";
    EXPECT_EQ(p.item(34).text(), "0.50%") << "distortion in percent, no precision set";
    EXPECT_EQ(p.item(28).text(), "12 pt");
    EXPECT_EQ(p.item(4).text(), "4");
    EXPECT_EQ(p.item(31).text(), "Job 42");
    // The limit is 512 characters for typing.
    EXPECT_EQ(p.item(31).max_length(), 512);
    EXPECT_TRUE(p.item(25).boolean());
    EXPECT_FALSE(p.item(27).boolean());
    EXPECT_EQ(p.item(8).precision(), 4);
    // An empty precision means the set-up never set one, which differs from a precision of 0: item
    // 34 still shows two decimals.
    EXPECT_EQ(p.item(34).precision(), std::nullopt);
    EXPECT_EQ(p.item(7).precision(), std::nullopt);
}

// The popup fields store the zero-based position of the chosen entry, so the order of the entries
// is part of the meaning of a record. Moving an entry would make existing records select something
// else.
TEST(DialogSetup, PopupsListTheirEntriesWithIdsAndChooseTheFieldsIndex)
{
    DialogHost p;
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    // Position 2 in item 11 is Tractor, position 4 in item 30 is Top and position 1 in item 62 is
    // White. Item 22 is left alone and must show its first entry.
    p.params().BearerBarsOn = 2;
    p.params().LabelSide = 4;
    p.params().LabelColor = 1;
    p.get_parameters();

    const std::vector<std::pair<int32_t, std::vector<std::string>>> popups = {
        {22, {"Off", "Centered", "Edges of Art"}},
        {11, {"Off", "Block", "Tractor", "Horizontal"}},
        {14, {"Off", "Inset", "Offset"}},
        {15, {"Off Art", "Off Cut Marks", "In Gaps"}},
        {18, {"Off", "Inset", "Offset"}},
        {30, {"Off", "Left", "Right", "Bottom", "Top"}},
        {62, {"Registration", "White"}},
    };
    for (const auto& [id, texts] : popups) {
        const simhost::PopupList* list = p.item(id).list();
        ASSERT_NE(list, nullptr);
        // The sizes must match before the loop, which indexes the expected texts by the list's own
        // count.
        ASSERT_EQ(list->size(), static_cast<int32_t>(texts.size())) << "popup " << id;
        for (int32_t i = 0; i < list->size(); ++i) {
            EXPECT_EQ(list->at(i)->text, texts[static_cast<std::size_t>(i)]);
            // Each id equals its position.
            EXPECT_EQ(list->at(i)->id, i);
        }
    }
    EXPECT_EQ(p.item(11).text(), "Tractor");
    EXPECT_EQ(p.item(30).text(), "Top");
    EXPECT_EQ(p.item(62).text(), "White");
    EXPECT_EQ(p.item(22).text(), "Off");
}

TEST(DialogSetup, GivesTheAcrossStepsTheFocusWithTheTextSelected)
{
    DialogHost p;
    p.get_parameters();
    EXPECT_TRUE(p.item(4).active);
    EXPECT_TRUE(p.item(4).text_selected);
    // Adding the flags counts the active items, so a second item that also held the focus would be
    // noticed.
    int active = 0;
    for (const auto& item : p.dialog().items()) active += item->active;
    EXPECT_EQ(active, 1);
}

// The items asked for by the set-up, in order: the Save and Load buttons,
// every field, the size texts, OK and the logo.
TEST(DialogSetup, FillsTheItemsInItsOrder)
{
    DialogHost p;
    // Clearing the journal here leaves just the calls made by the run below.
    p.host.journal.clear();
    p.get_parameters();
    std::vector<int> asked;
    // The item id is the last word of the recorded arguments, so the text after the final space is
    // turned into a number.
    for (const auto& entry : p.host.journal.entries())
        if (entry.op == "AdmDialog.GetItem") asked.push_back(std::stoi(entry.args.substr(entry.args.rfind(' ') + 1)));
    const std::vector<int> order = {38, 39, 7,  8,  4,  5,  19, 20, 21, 22, 9,  10, 12, 11, 16, 13, 14, 15,
                                    25, 24, 65, 23, 27, 26, 63, 66, 34, 35, 18, 17, 31, 28, 30, 62, 29, 43,
                                    3,  6,  1,  151};
    EXPECT_EQ(asked, order);
}

TEST(DialogSetup, InstallsTheButtonsAndDrawingProcedures)
{
    DialogHost p;
    p.get_parameters();
    // OK, Save and Load have procedures of their own.
    for (int32_t id : {1, 38, 39}) EXPECT_NE(p.item(id).notify_proc, nullptr) << "item " << id;
    EXPECT_EQ(p.item(2).notify_proc, nullptr) << "Cancel keeps the dialog manager's handling";
    EXPECT_NE(p.item(151).draw_proc, nullptr);
    EXPECT_NE(p.dialog().draw_proc, nullptr);
}

TEST(DialogSetup, DrawsTheDialogAFrameInTheShadowColorAndTheLogo)
{
    DialogHost p;
    p.get_parameters();
    const auto& drawings = p.dialog().drawings;
    // The count is asserted first because the references below index into this list.
    ASSERT_EQ(drawings.size(), 2u);

    const simhost::Drawing& dialog = drawings[0];
    EXPECT_FALSE(dialog.item_id);
    // The order is checked as well as the content: default drawing first, then the color, then the
    // frame that uses it. The recorded rectangle carries the color in force when it was drawn.
    ASSERT_EQ(dialog.ops.size(), 3u);
    EXPECT_EQ(dialog.ops[0].kind, simhost::DrawOp::Kind::DefaultDraw);
    EXPECT_EQ(dialog.ops[1].kind, simhost::DrawOp::Kind::SetColor);
    EXPECT_EQ(dialog.ops[2].kind, simhost::DrawOp::Kind::Rect);
    EXPECT_EQ(dialog.ops[2].color, kAdmShadowColor);
    const HostIntRect frame = dialog.ops[2].rect;
    EXPECT_EQ(frame.left, 3);
    EXPECT_EQ(frame.top, 94);
    EXPECT_EQ(frame.right, 499);
    EXPECT_EQ(frame.bottom, 320);

    const simhost::Drawing& logo = drawings[1];
    EXPECT_EQ(logo.item_id, 151);
    ASSERT_EQ(logo.ops.size(), 1u);
    EXPECT_EQ(logo.ops[0].kind, simhost::DrawOp::Kind::Picture);
    EXPECT_EQ(logo.ops[0].picture_id, 152);
    // The picture starts at the top left corner of its item's bounds, so it follows the item if
    // the template moves it.
    EXPECT_EQ(logo.ops[0].top_left.h, logo.bounds.left);
    EXPECT_EQ(logo.ops[0].top_left.v, logo.bounds.top);
}

TEST(DialogSetup, WithoutRulerUnitsTheDialogDoesNotOpen)
{
    DialogHost p;
    // The ruler units call is made to fail with kHostCantErr. The caller sees a Cancel instead of
    // that code, and the alert is the sign that the set-up failed.
    p.host.faults.fail("Document.GetDocumentRulerUnits", 1, kHostCantErr);
    p.user().press(1);
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    EXPECT_FALSE(p.dialog_shown());
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{"Problem with PluginDlgInitProc()."});
    EXPECT_EQ(p.host.dialog_manager().last(16051), nullptr) << "a cancel is not reported";
    EXPECT_EQ(p.user().pending(), 1u) << "no dialog for the user to act at";
}

TEST(DialogSetup, WithNothingSelectedShowsTheDieMessageAndNoDialog)
{
    DialogHost p;
    // The host starts with its die selected, so the selection has to be emptied first.
    p.host.document().for_each([](simhost::Art& art) { simhost::Document::set_selected(art, false); });
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    EXPECT_FALSE(p.dialog_shown());
    EXPECT_EQ(p.host.alerts,
              std::vector<std::string>{"There is nothing to step - please select the crop box identifying the die."});
}

TEST(DialogSetup, WithOnlyGroupsSelectedShowsTheDieMessageAndNoDialog)
{
    DialogHost p;
    simhost::Document& document = p.host.document();
    document.for_each([](simhost::Art& art) { simhost::Document::set_selected(art, false); });
    // The selection is no longer empty here, but it holds just a group with no path in it. That
    // leads to a different message from the one for an empty selection.
    simhost::Art& group = document.make(kHostGroupArt);
    ASSERT_EQ(document.place(group, kHostPlaceAboveAll, nullptr), kHostNoErr);
    simhost::Document::set_selected(group, true);
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    EXPECT_FALSE(p.dialog_shown());
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{"A 'Path' needs to be selected as the Die Bounds."});
}

TEST(DialogSetup, TickingMeasureDieBoundsDoesNotChangeTheSizeTexts)
{
    DialogHost p;
    std::string width_after_tick;
    // Actions run in the order they are chained, so the look happens after the tick and before OK,
    // while the dialog is still open.
    p.user().tick(43).look([&](const simhost::Dialog& d) { width_after_tick = d.item(3)->text(); }).press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_EQ(width_after_tick, "612 pts");
    EXPECT_EQ(p.params().IncludeDie, 1);

    // The next set-up measures with the stroke: half a point each side.
    p.get_parameters();
    // The tick was stored at OK, so this run adds the stroke: 612 + 2 * 0.5 = 613 points.
    EXPECT_EQ(p.item(3).text(), "613 pts");
}

} // namespace
