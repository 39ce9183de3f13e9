// What the user types and chooses reaches the record at OK, in points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/support/dialog_host.h"

using testing_support::DialogHost;

namespace {

// These tests follow values from the dialog's items into the record. Each row scripts some input,
// the shared test body adds OK and runs the dialog, and the row's check then examines the
// resulting record. Two further tests cover all the fields at once and the order in which the
// items are read. Items convert what is typed to points using their own units, so a row's ruler
// matters for lengths but not for weights, counts or percentages.
struct ValueRow {
    const char* what;
    int16_t ruler;
    // Adds this row's input to the script, before the dialog runs. A row must not press OK itself,
    // as the test body does that.
    std::function<void(simhost::ScriptedUser&)> act;
    // Runs after OK has succeeded, on the finished record.
    std::function<void(const StepParams&)> check;
};

// GoogleTest finds this overload by argument type and uses it to print a row. Without it a failure
// would show the raw bytes of the struct instead of the sentence in what.
void PrintTo(const ValueRow& row, std::ostream* out) { *out << row.what; }

class DialogValue : public ::testing::TestWithParam<ValueRow> {};

TEST_P(DialogValue, ReachesItsField)
{
    const ValueRow& row = GetParam();
    DialogHost p(row.ruler);
    row.act(p.user());
    // OK comes after the row's own actions; anything scripted after it would not be reached by
    // this dialog.
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    // The scripted user skips an action it cannot perform, so this check catches a row that names
    // a wrong item or entry. The message, with its call to front(), is evaluated just when the
    // list is not empty.
    EXPECT_TRUE(p.user().mistakes().empty()) << p.user().mistakes().front();
    row.check(p.params());
}

// The rows cover unit conversion, unusual numbers, popup positions and text limits. With a
// millimeter ruler, 1 in still becomes 72 points, while 0.5 typed as a weight stays 0.5. A text
// that is no number leaves BBWidth at its starting 9, and 600 typed characters end up as 511 in
// Label.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogValue,
    ::testing::Values(
        ValueRow{"a gap typed as 1 with a centimeter ruler is 1 / 2.54 * 72 points", kHostRulerCentimeters,
                 [](auto& u) { u.type(8, "1"); },
                 [](const StepParams& s) { EXPECT_FLOAT_EQ(s.AcrossGap, static_cast<float>(1 / 2.54 * 72)); }}, // 28.3465
        ValueRow{"a unit typed with the number wins over the ruler's", kHostRulerMillimeters,
                 [](auto& u) { u.type(5, "1 in"); }, [](const StepParams& s) { EXPECT_FLOAT_EQ(s.AroundGap, 72); }},
        ValueRow{"a weight is read in points whatever the ruler", kHostRulerMillimeters,
                 [](auto& u) { u.type(20, "0.5"); }, [](const StepParams& s) { EXPECT_FLOAT_EQ(s.CMWeight, 0.5f); }},
        ValueRow{"steps typed as 0 are stored as 0", kHostRulerPoints,
                 [](auto& u) { u.type(4, "0").type(7, "0"); },
                 [](const StepParams& s) {
                     // Zero is neither rejected nor raised to 1 at this stage, so code that uses
                     // the record has to cope with it.
                     EXPECT_EQ(s.AcrossQuantity, 0);
                     EXPECT_EQ(s.AroundQuantity, 0);
                 }},
        ValueRow{"a negative count is stored as it comes", kHostRulerPoints, [](auto& u) { u.type(16, "-2"); },
                 [](const StepParams& s) { EXPECT_EQ(s.RegMarks, -2); }},
        ValueRow{"Horizontal bearer bars store 3", kHostRulerPoints, [](auto& u) { u.choose(11, "Horizontal"); },
                 [](const StepParams& s) { EXPECT_EQ(s.BearerBarsOn, 3); }},
        ValueRow{"job information on Top stores 4", kHostRulerPoints, [](auto& u) { u.choose(30, "Top"); },
                 [](const StepParams& s) { EXPECT_EQ(s.LabelSide, 4); }},
        ValueRow{"the distortion is a percentage number", kHostRulerInches, [](auto& u) { u.type(34, "2.5"); },
                 [](const StepParams& s) { EXPECT_FLOAT_EQ(s.DistortionAmt, 2.5f); }},
        ValueRow{"a text that is no number keeps the value", kHostRulerPoints, [](auto& u) { u.type(9, "wide"); },
                 [](const StepParams& s) { EXPECT_FLOAT_EQ(s.BBWidth, 9); }},
        ValueRow{"a ticked box stores 1", kHostRulerPoints, [](auto& u) { u.tick(27); },
                 [](const StepParams& s) { EXPECT_EQ(s.ShadowOn, 1); }},
        ValueRow{"the job text is cut to Label", kHostRulerPoints, [](auto& u) { u.type(31, std::string(600, 'x')); },
                 [](const StepParams& s) { EXPECT_EQ(std::string(s.Label), std::string(511, 'x')); }}));

// Each item reaches its own field and no other: a distinct value in every
// item, all read back at OK.
TEST(DialogValues, EveryItemReachesItsOwnField)
{
    // The typed numbers all differ, so two swapped numeric fields would both fail. The popups have
    // too few entries for that: items 22, 14 and 15 all store 2.
    DialogHost p;
    simhost::ScriptedUser& u = p.user();
    // The lengths carry no unit and are expected back unchanged, which relies on the host's
    // default ruler being points.
    u.type(7, "2").type(8, "3").type(4, "4").type(5, "5").type(19, "6").type(20, "7").type(21, "8");
    u.type(9, "10").type(10, "11").type(12, "12").type(16, "13").type(13, "14").type(24, "15").type(65, "16");
    u.type(23, "17").type(26, "18").type(63, "19").type(66, "20").type(34, "21").type(17, "22").type(28, "23");
    u.type(29, "24").type(31, "job text");
    u.choose(22, "Edges of Art").choose(11, "Horizontal").choose(14, "Offset").choose(15, "In Gaps");
    u.choose(18, "Inset").choose(30, "Bottom").choose(62, "White");
    u.tick(25).tick(27).tick(35).tick(43);
    u.press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    ASSERT_TRUE(p.user().mistakes().empty()) << p.user().mistakes().front();

    const StepParams& s = p.params();
    // The numbering crosses over: item 7 is the around quantity but item 8 the across gap, while
    // item 4 is the across quantity and item 5 the around gap. Keep this pairing in mind when
    // changing either side.
    EXPECT_EQ(s.AroundQuantity, 2);
    EXPECT_FLOAT_EQ(s.AcrossGap, 3);
    EXPECT_EQ(s.AcrossQuantity, 4);
    EXPECT_FLOAT_EQ(s.AroundGap, 5);
    EXPECT_FLOAT_EQ(s.CMWidth, 6);
    EXPECT_FLOAT_EQ(s.CMWeight, 7);
    EXPECT_FLOAT_EQ(s.CMOffset, 8);
    // Popup fields hold the entry's position: Edges of Art is the third entry of its list, so 2.
    EXPECT_EQ(s.CMPosition, 2);
    EXPECT_FLOAT_EQ(s.BBWidth, 10);
    EXPECT_FLOAT_EQ(s.BBOffset, 11);
    EXPECT_FLOAT_EQ(s.BBHeight, 12);
    EXPECT_EQ(s.BearerBarsOn, 3);
    EXPECT_EQ(s.RegMarks, 13);
    EXPECT_FLOAT_EQ(s.RegMarksWeight, 14);
    EXPECT_EQ(s.RegMarksList, 2);
    EXPECT_EQ(s.RegMarksAlign, 2);
    EXPECT_EQ(s.RunningLinesOn, 1);
    EXPECT_FLOAT_EQ(s.RunningLinesExtend, 15);
    EXPECT_FLOAT_EQ(s.RunningLinesOffset, 16);
    EXPECT_FLOAT_EQ(s.RunningLinesWeight, 17);
    EXPECT_EQ(s.ShadowOn, 1);
    EXPECT_FLOAT_EQ(s.ShadowWidth, 18);
    EXPECT_FLOAT_EQ(s.ShadowExtend, 19);
    EXPECT_FLOAT_EQ(s.ShadowOffset, 20);
    EXPECT_FLOAT_EQ(s.DistortionAmt, 21);
    EXPECT_EQ(s.DistortionOn, 1);
    EXPECT_EQ(s.ColorsList, 1);
    EXPECT_FLOAT_EQ(s.ColorsOffset, 22);
    EXPECT_STREQ(s.Label, "job text");
    EXPECT_EQ(s.LabelSize, 23);
    EXPECT_EQ(s.LabelSide, 3);
    EXPECT_FLOAT_EQ(s.LabelOffset, 24);
    EXPECT_EQ(s.LabelColor, 1);
    EXPECT_EQ(s.IncludeDie, 1);
}

TEST(DialogValues, ReadInTheirOrder)
{
    DialogHost p;
    p.user().press(1);
    // The journal is cleared after the script is set up, so it holds this run alone.
    p.host.journal.clear();
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    // The items asked for after OK's default handling, in order.
    std::vector<int> read;
    // The set-up asks for the same items before the user acts. The flag keeps those calls out and
    // starts collecting once OK's default handling has been recorded.
    bool after_ok = false;
    for (const auto& entry : p.host.journal.entries()) {
        if (entry.op == "AdmItem.DefaultNotify") after_ok = true;
        if (after_ok && entry.op == "AdmDialog.GetItem") read.push_back(std::stoi(entry.args.substr(entry.args.rfind(' ') + 1)));
    }
    // This is not the order of the set-up: item 35 comes before 34 here, and the job text in item
    // 31 is read last.
    const std::vector<int> order = {7,  8,  4,  5,  19, 20, 21, 22, 9,  10, 12, 16, 13, 11, 14, 15, 35,
                                    34, 18, 17, 25, 24, 65, 23, 43, 28, 30, 62, 29, 27, 26, 63, 66, 31};
    EXPECT_EQ(read, order);
}

} // namespace
