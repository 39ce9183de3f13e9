// The colors list: chips with names (offset) or one line of names each in
// its own color (inset).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colortext/color_table.h"
#include "colortext/colors_list.h"
#include "simhost/suites/suite_tables.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

// Checks the colors list in both layouts by drawing it and reading back the art, the return code
// and the alerts. The fixture starts each test with a reset color table and three process colors
// behind the two special swatches. Tests then call insert_colors_offset or insert_colors_inset
// directly, or reach either through draw_colors_list, and sort the result with of_type. Tests that
// need chips first probe the host for rectangles and skip if it has none. Failure tests arm
// host.faults after that probe, so that the probe itself does not fail.
class ColorsList : public PluginSuites {
protected:
    ColorsList()
    {
        reset_color_table();
        // The swatches go in as Cyan, Magenta, Yellow, while the tests expect the list as Yellow,
        // Magenta, Cyan. Changing the order here breaks the expected arrays below.
        fx::add_swatch(doc(), "Cyan", cyan);
        fx::add_swatch(doc(), "Magenta", magenta);
        fx::add_swatch(doc(), "Yellow", yellow);
    }
    // Leaves only the two special swatches.
    void no_colors() { doc().swatches().resize(2); }

    // Whether the host makes rectangles (the offset placement's chips), and
    // the stroke width a new one gets.  Leaves no trace.
    bool host_makes_rectangles(HostReal* stroke_width = nullptr)
    {
        // Starts null so that a refused call does not leave as_art an indeterminate pointer to
        // read.
        HostArtRef probe = nullptr;
        const HostErr error = simhost::shape_construction_suite()->NewRect(1, 0, 0, 1, 0, &probe);
        if (simhost::Art* art = simhost::as_art(probe)) {
            // The width has to be read before dispose takes the art away.
            if (stroke_width) *stroke_width = art->style->stroke.width;
            doc().dispose(*art);
        }
        // This drops earlier journal entries too, so a test must probe before the calls it wants
        // to find in the journal.
        host.journal.clear();
        return error == kHostNoErr;
    }

    // Keeps the order of fx::top_level. Tests index the result, so chip k and name e depend on
    // that order.
    std::vector<Art*> of_type(HostArtType type)
    {
        std::vector<Art*> found;
        for (Art* art : fx::top_level(doc()))
            if (art->type == type) found.push_back(art);
        return found;
    }

    // Initializers in the class run before the constructor's body, so the colors are ready when
    // the constructor adds them, although they are declared below it.
    const HostColor cyan = fx::cmyk(1, 0, 0, 0), magenta = fx::cmyk(0, 1, 0, 0), yellow = fx::cmyk(0, 0, 1, 0);
};

// A macro, because GTEST_SKIP returns from the function it stands in. Inside a helper it would end
// only the helper and the test would go on.
#define REQUIRE_RECTANGLES(...) \
    if (!host_makes_rectangles(__VA_ARGS__)) GTEST_SKIP() << "this host does not make rectangles yet"

TEST_F(ColorsList, OffsetGivesFiveChipsPerColorAndEachNameBesideItsBand)
{
    HostReal given_width = 0;
    // Takes the width from a fresh rectangle, so the chips can be compared with whatever this host
    // gives instead of a fixed number.
    REQUIRE_RECTANGLES(&given_width);
    EXPECT_EQ(insert_colors_offset(400, 100, 400, 20, 12), kHostNoErr);
    const auto chips = of_type(kHostPathArt);
    const auto names = of_type(kHostTextArt);
    ASSERT_EQ(chips.size(), 15u);
    ASSERT_EQ(names.size(), 3u);
    // Five chips share a color, so k / 5 picks it: chips 0 to 4 are yellow, 5 to 9 magenta and 10
    // to 14 cyan.
    const HostColor order[] = {yellow, magenta, cyan};
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        const Art& chip = *chips[static_cast<std::size_t>(k)];
        // The chips stack downward without gaps: chip 0 runs from 400 to 380 and chip 14 from 120
        // to 100.
        expect_rect(fx::bounds(chip, kHostGeometricBounds), 400, 400 - 20.0f * k, 420, 400 - 20.0f * (k + 1));
        EXPECT_TRUE(chip.style->fill_paint);
        EXPECT_TRUE(chip.style->stroke_paint);
        EXPECT_FALSE(chip.style->clip);
        EXPECT_TRUE(same_color(chip.style->fill.color, order[k / 5]));
        EXPECT_TRUE(same_color(chip.style->stroke.color, order[k / 5]));
        EXPECT_EQ(chip.style->stroke.width, given_width) << "left as the host gave it";
    }
    const char* words[] = {"Yellow ", "Magenta ", "Cyan "};
    for (int e = 0; e < 3; ++e) {
        SCOPED_TRACE(e);
        const Art& name = *names[static_cast<std::size_t>(e)];
        EXPECT_EQ(characters(name), words[e]);
        // The names are in the registration color; only the chips carry the swatch colors.
        EXPECT_TRUE(same_color(name.text()->runs.front().paint.fill.color, fx::registration(doc())));
        EXPECT_EQ(name.text()->runs.front().font_size, 12);
        const HostRect b = fx::bounds(name);
        EXPECT_NEAR(b.left, 420 + 6, 1e-3) << "half a text size right of the chips";
        // Five chips of 20 make a band of 100, so the names' tops are at 364, 264 and 164.
        EXPECT_NEAR(b.top, 400 - 100.0f * e - 36, 1e-3) << "three text sizes below the band's top";
    }
}

TEST_F(ColorsList, OffsetAnchorsAreTruncatedTowardZero)
{
    REQUIRE_RECTANGLES();
    EXPECT_EQ(insert_colors_offset(-30.5f, -300, 0, 10, 9), kHostNoErr);
    const auto names = of_type(kHostTextArt);
    ASSERT_EQ(names.size(), 3u);
    // x + width + size / 2 = -16; the first top 0 - 27 = -27.
    EXPECT_NEAR(fx::bounds(*names[0]).left, -16, 1e-3);
    EXPECT_NEAR(fx::bounds(*names[0]).top, -27, 1e-3);
    // -30.5 + 10 + 4.5 = -16 exactly; with x -30.7 it is -16.2, cut to -16.
    clear_art();
    // Rounding down would give -17 here, so a negative position is what tells truncation from
    // floor.
    EXPECT_EQ(insert_colors_offset(-30.7f, -300, 0, 10, 9), kHostNoErr);
    EXPECT_NEAR(fx::bounds(*of_type(kHostTextArt)[0]).left, -16, 1e-3);
}

TEST_F(ColorsList, InsetWritesOneTextWhoseRunsReadInTableOrderEachInItsColor)
{
    // The fractions of the anchor are dropped, not rounded: 50.9 and 600.7 place the text at 50
    // and 600, where rounding would give 51 and 601.
    EXPECT_EQ(insert_colors_inset(50.9f, 600.7f, 999, 10, 0), kHostNoErr);
    const auto texts = of_type(kHostTextArt);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(of_type(kHostPathArt).empty());
    const auto& runs = texts[0]->text()->runs;
    ASSERT_EQ(runs.size(), 3u);
    const char* words[] = {"Yellow ", "Magenta ", "Cyan "};
    const HostColor colors[] = {yellow, magenta, cyan};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i].characters, words[i]);
        EXPECT_TRUE(same_color(runs[i].paint.fill.color, colors[i])) << i;
        EXPECT_EQ(runs[i].font_size, 10);
    }
    const HostRect b = fx::bounds(*texts[0]);
    EXPECT_NEAR(b.left, 50, 1e-3);
    EXPECT_NEAR(b.top, 600, 1e-3);
}

TEST_F(ColorsList, OneEntryInsetIsASingleRun)
{
    // Keeps the two special swatches and Cyan, the first color added.
    doc().swatches().resize(3);
    EXPECT_EQ(insert_colors_inset(0, 0, 0, 12, 0), kHostNoErr);
    const auto texts = of_type(kHostTextArt);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(texts[0]->text()->runs.size(), 1u);
    EXPECT_EQ(texts[0]->text()->runs[0].characters, "Cyan ");
}

TEST_F(ColorsList, DrawInsetReadsUpwardFromTheLowEdge)
{
    // The last argument selects the layout: 1 gives the single inset text and 0 the chips with
    // names.
    EXPECT_EQ(draw_colors_list(300, 100, 500, 18, 8, 1), 0);
    const auto texts = of_type(kHostTextArt);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(of_type(kHostPathArt).empty());
    const HostRect b = fx::bounds(*texts[0]);
    EXPECT_NEAR(b.left, 300, 1e-3);
    EXPECT_NEAR(b.bottom, 100, 1e-3);
    // A line of three names is longer than it is high, so a height above the width shows that it
    // was turned.
    EXPECT_GT(b.top - b.bottom, b.right - b.left);
    EXPECT_NEAR(texts[0]->text()->placement.b, 1, 1e-6);
}

TEST_F(ColorsList, DrawOffsetMakesTheChips)
{
    REQUIRE_RECTANGLES();
    EXPECT_EQ(draw_colors_list(300, 100, 500, 18, 8, 0), 0);
    EXPECT_EQ(of_type(kHostPathArt).size(), 15u);
    EXPECT_EQ(of_type(kHostTextArt).size(), 3u);
}

TEST_F(ColorsList, AnEmptyTableDrawsNothing)
{
    no_colors();
    EXPECT_EQ(insert_colors_offset(0, 0, 100, 10, 12), kHostNoErr);
    EXPECT_EQ(insert_colors_inset(0, 0, 10, 12, 0), kHostNoErr);
    EXPECT_EQ(draw_colors_list(0, 0, 100, 10, 12, 1), 0);
    EXPECT_EQ(draw_colors_list(0, 0, 100, 10, 12, 0), 0);
    // Neither layout may leave an empty text object behind when there is nothing to list.
    EXPECT_EQ(fx::count_art(doc()), 0);
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(ColorsList, AnInsetFailureShowsItsStepAndKeepsWhatWasMade)
{
    struct Case {
        const char* op;
        // Which call of op fails, counted from 1.
        int nth;
        std::vector<std::string> alerts;
        std::string written; // the text left in the document
    };
    const std::string inset = "Problem with insert_colors_inset().  errorcode = ";
    // The number in a message is the step that failed, not the host's code, which is what the
    // function returns. The text left behind shows the building order: Cyan is written first and
    // each further run goes in front of it, so a failure at the third fill leaves "Magenta Cyan ".
    const Case cases[] = {
        {"Art.NewArt", 1, {inset + "0"}, ""},
        {"TextRun.GetFirstRun", 1, {inset + "1"}, ""},
        {"TextRun.InsertRun", 1, {inset + "21"}, "Cyan "},
        {"TextRun.SetRunCharacters", 3, {"Problem with filltextrun().  errorcode = 2", inset + "22"},
         "Magenta Cyan "},
        {"TextPath.GetTextPath", 1, {"Problem with movetextrun().  errorcode = 12", inset + "11"},
         "Yellow Magenta Cyan "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        clear_art();
        host.alerts.clear();
        host.faults.clear();
        host.faults.fail(c.op, c.nth, kHostOutOfMemoryErr);
        EXPECT_EQ(insert_colors_inset(0, 0, 0, 12, 0), kHostOutOfMemoryErr);
        EXPECT_EQ(host.alerts, c.alerts);
        const auto texts = of_type(kHostTextArt);
        // An empty string stands both for no text object and for one without characters.
        EXPECT_EQ(texts.empty() ? "" : characters(*texts[0]), c.written);
    }
}

TEST_F(ColorsList, AnOffsetFailure)
{
    REQUIRE_RECTANGLES();
    // A chip that cannot be made or painted ends the list, silently.
    for (const char* op : {"ShapeConstruction.NewRect", "PathStyle.GetPathStyle", "PathStyle.SetPathStyle"}) {
        SCOPED_TRACE(op);
        clear_art();
        host.faults.clear();
        // With five chips per color, the seventh is the second magenta chip. Two names are
        // expected because Magenta's name is already written by then.
        host.faults.fail(op, 7, kHostCantErr);
        EXPECT_EQ(insert_colors_offset(0, 0, 300, 10, 12), kHostCantErr);
        EXPECT_EQ(of_type(kHostTextArt).size(), 2u);
        EXPECT_TRUE(host.alerts.empty());
    }
    // A name that cannot be written shows its own message; the list goes on.
    clear_art();
    host.faults.clear();
    // The second name is Magenta's. Its text object exists before its first run is fetched, so
    // three texts are still counted below.
    host.faults.fail("TextRun.GetFirstRun", 2, kHostCantErr);
    EXPECT_EQ(insert_colors_offset(0, 0, 300, 10, 12), kHostNoErr);
    EXPECT_EQ(host.alerts, std::vector<std::string>{"Problem with insert_string().  errorcode = 1"});
    EXPECT_EQ(of_type(kHostPathArt).size(), 15u);
    EXPECT_EQ(of_type(kHostTextArt).size(), 3u);
}

} // namespace
} // namespace colortext_test
