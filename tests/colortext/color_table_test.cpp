// Filling the color table from the document's swatch list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colortext/color_table.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

// Checks name_colors, which fills the global ColorTable from the document's swatch list, and
// has_prefix, a bounded string comparison. The table outlives a test, so the fixture's constructor
// resets it before each one. Tests add swatches, run name_colors and read the table's names,
// colors and count. A document starts with two special swatches, [None] and [Registration]; a
// complete run takes them out by moving the last entry into each freed place, which explains the
// order of the expected names.
class ColorNaming : public PluginSuites {
protected:
    ColorNaming() { reset_color_table(); }

    // Only the first count slots belong to the list; tests that care about slots beyond it read
    // the table directly.
    static std::vector<std::string> names()
    {
        std::vector<std::string> all;
        for (int32_t i = 0; i < ColorTable.count; ++i) all.emplace_back(ColorTable.names[i]);
        return all;
    }
};

TEST_F(ColorNaming, TheSpecialSwatchesGoAndTheLastEntriesTakeTheirPlaces)
{
    const HostColor cyan = fx::cmyk(1, 0, 0, 0), magenta = fx::cmyk(0, 1, 0, 0), yellow = fx::cmyk(0, 0, 1, 0);
    fx::add_swatch(doc(), "Cyan", cyan);
    fx::add_swatch(doc(), "Magenta", magenta);
    fx::add_swatch(doc(), "Yellow", yellow);
    name_colors();
    // The list starts as [None], [Registration], Cyan, Magenta, Yellow. Yellow fills slot 0, then
    // Magenta, by now the last, fills slot 1, and Cyan stays in slot 2. Each stored name gains a
    // trailing space, and colors move along with their names.
    EXPECT_EQ(names(), (std::vector<std::string>{"Yellow ", "Magenta ", "Cyan "}));
    EXPECT_TRUE(same_color(ColorTable.colors[0], yellow));
    EXPECT_TRUE(same_color(ColorTable.colors[1], magenta));
    EXPECT_TRUE(same_color(ColorTable.colors[2], cyan));
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(ColorNaming, OnlyTheFirstTwentySwatchesAreConsidered)
{
    // With the two special swatches this makes 25, so S18 to S22 fall outside the limit.
    for (int i = 0; i < 23; ++i) fx::add_swatch(doc(), "S" + std::to_string(i), fx::gray(i / 23.0f));
    name_colors();
    // 20 considered ([None], [Registration], S0..S17); S17 and S16 fill the
    // places of the two special ones.
    std::vector<std::string> expected = {"S17 ", "S16 "};
    for (int i = 0; i < 16; ++i) expected.push_back("S" + std::to_string(i) + " ");
    EXPECT_EQ(names(), expected);
}

TEST_F(ColorNaming, OnlyTheSpecialSwatchesLeaveNothing)
{
    // The last entry, which would fill the place of [None], is itself special here and has to go
    // as well.
    name_colors();
    EXPECT_EQ(ColorTable.count, 0);
}

TEST_F(ColorNaming, NamesAsTheyAreStored)
{
    struct Case {
        std::string swatch;
        std::string stored;
    };
    // An empty name becomes a question mark, a line break cuts the name unless it comes first, and
    // at most 58 characters are kept before the added space.
    const Case cases[] = {
        {"", "? "},
        {"Spot\nsecond line", "Spot "},
        {"Two\nthree\nlines", "Two "},
        {"\nLeading", "\nLeading "},
        {"PANTONE 185 C", "PANTONE 185 C "},
        {std::string(59, 'x'), std::string(58, 'x') + " "},
        {std::string(200, 'y'), std::string(58, 'y') + " "},
    };
    for (const Case& c : cases) fx::add_swatch(doc(), c.swatch, fx::gray(0.5f));
    fx::add_swatch(doc(), "Same", fx::gray(0.5f));
    fx::add_swatch(doc(), "Same", fx::gray(0.5f));
    name_colors();
    // The two "Same" entries, last in the list, took the special swatches'
    // places: swatches are not merged.
    std::vector<std::string> expected = {"Same ", "Same "};
    for (const Case& c : cases) expected.push_back(c.stored);
    EXPECT_EQ(names(), expected);
}

TEST_F(ColorNaming, ResetMakesEveryEntryWhiteAndEmpty)
{
    fx::add_swatch(doc(), "Cyan", fx::cmyk(1, 0, 0, 0));
    name_colors();
    ASSERT_EQ(ColorTable.count, 1);
    reset_color_table();
    EXPECT_EQ(ColorTable.count, 0);
    // The whole table is checked, down to each byte of a name, not just the slot that was filled.
    for (int i = 0; i < kColorTableSize; ++i) {
        EXPECT_TRUE(same_color(ColorTable.colors[i], fx::cmyk(0, 0, 0, 0)));
        for (char c : ColorTable.names[i]) EXPECT_EQ(c, '\0');
    }
}

TEST_F(ColorNaming, AFailureShowsItsStepAndLeavesTheRestAsItWas)
{
    fx::add_swatch(doc(), "Cyan", fx::cmyk(1, 0, 0, 0));
    fx::add_swatch(doc(), "Magenta", fx::cmyk(0, 1, 0, 0));
    struct Case {
        const char* op;
        int nth;
        std::string alert;
        int32_t count; // the swatches considered
        std::vector<std::string> names; // of the four slots, as left
        HostColor third;                // the color of slot 2, as left
    };
    const HostColor white = fx::cmyk(0, 0, 0, 0);
    // The count is set before the swatches are read, so a later failure leaves it at 4 with the
    // special swatches still in place. A slot gets its color before its name: when the third color
    // fails, slot 2 stays white and nameless, and when the fourth name fails, slots 0 to 2 are
    // complete.
    const Case cases[] = {
        {"SwatchList.GetSwatchList", 1, "Problem with name_colors(0)", 0, {"", "", "", ""}, white},
        {"SwatchList.GetSwatchColor", 3, "Problem with name_colors(1)", 4, {"[None] ", "[Registration] ", "", ""},
         white},
        {"SwatchList.GetSwatchName", 4, "Problem with name_colors(2)", 4,
         {"[None] ", "[Registration] ", "Cyan ", ""}, fx::cmyk(1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // Table, alerts and faults are all cleared, or a case would be judged by what the one
        // before it left.
        reset_color_table();
        host.alerts.clear();
        host.faults.clear();
        host.faults.fail(c.op, c.nth, kHostCantErr);
        name_colors();
        EXPECT_EQ(host.alerts, std::vector<std::string>{c.alert});
        EXPECT_EQ(ColorTable.count, c.count);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ColorTable.names[i], c.names[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(same_color(ColorTable.colors[2], c.third));
    }
}

TEST(HasPrefix, ComparesTheFirstNCharacters)
{
    struct Case {
        const char* text;
        const char* literal;
        int n;
        bool expected;
    };
    // The comparison respects case. A text shorter than n does not match, a null text does not
    // match either, and n = 0 matches the empty text.
    const Case cases[] = {
        {"[None] ", "[None]", 6, true},
        {"[None]", "[None]", 6, true},
        {"[Non", "[None]", 6, false},
        {"[Registration] ", "[Registration]", 14, true},
        {"[Registration", "[Registration]", 14, false},
        {"[none] ", "[None]", 6, false},
        {"Cyan ", "[None]", 6, false},
        {"", "", 0, true},
        {nullptr, "[None]", 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(has_prefix(c.text, c.literal, c.n) != 0, c.expected) << (c.text ? c.text : "null") << " " << c.n;
}

} // namespace
} // namespace colortext_test
