// Text as the label places it: per-character x, y, dx, dy and rotate
// lists, xml:space, a run for each tspan, and text on a path.
#include <gtest/gtest.h>

#include <cmath>

#include "simhost/document/text_data.h"
#include "simhost/document/text_layout.h"
#include "svg_fixture.h"

namespace {

using formats_test::read;
using formats_test::top;

// Reads text elements and checks two stages: the runs and placements the reader stores, then the
// pieces that layout_text makes of them. Stored values are in points with y upward and
// counterclockwise turns positive, so SVG's y and rotate change sign. Pieces show what only the
// layout can tell, such as advances and anchoring. The helper takes the topmost art and expects it
// to be a text, so the text must come last in the body, and the reference it returns lives only as
// long as the file.
const simhost::TextData& text_of(formats::LabelFile& file) { return *top(file).text(); }

// The lists differ in length on purpose. Once x or y runs out, a character follows the one before
// it, but the last rotate value goes on to the end.
TEST(TextPositions, ListsPlaceEachCharacterAndRotateGoesOnWithItsLastValue)
{
    auto file = read("<text x=\"10 20 30\" y=\"50 60\" dx=\"0 0 0 4\" rotate=\"10 20\" font-size=\"10\">ABCD</text>");
    const auto& run = text_of(file).runs.at(0);
    ASSERT_EQ(run.characters, "ABCD");
    // x and y count only where has_x or has_y is true; elsewhere the 0 is a filler and is not
    // compared. For B, x is 20 - 10 = 10 px or 7.5 pt, and y is 10 px further down, so -7.5. D has
    // no place of its own, only a dx of 4 px or 3 pt.
    struct Expected {
        std::uint32_t offset;
        bool has_x, has_y;
        double x, y, dx, rotate;
    } expected[] = {
        // Text space: points from the first character's point, v upward;
        // SVG's clockwise turns are clockwise on the page.
        {0, true, true, 0, 0, 0, -10},
        {1, true, true, 7.5, -7.5, 0, -20},
        {2, true, false, 15, 0, 0, -20},
        {3, false, false, 0, 0, 3, -20},
    };
    // The loop indexes both arrays by the same i, so a differing count must stop the test.
    ASSERT_EQ(run.placements.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& p = run.placements[i];
        EXPECT_EQ(p.offset, expected[i].offset);
        EXPECT_EQ(p.has_x, expected[i].has_x);
        EXPECT_EQ(p.has_y, expected[i].has_y);
        if (p.has_x) {
            EXPECT_NEAR(p.x, expected[i].x, 1e-9);
        }
        if (p.has_y) {
            EXPECT_NEAR(p.y, expected[i].y, 1e-9);
        }
        EXPECT_NEAR(p.dx, expected[i].dx, 1e-9);
        EXPECT_NEAR(p.rotate, expected[i].rotate, 1e-9);
    }
    // The host lays the pieces out where they say: C at 15 pt, D after it
    // shifted by 3 pt.
    const auto pieces = simhost::layout_text(text_of(file));
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_NEAR(pieces[2].x, 15, 1e-9);
    EXPECT_NEAR(pieces[3].x, 15 + pieces[2].advance + 3, 1e-9);
    EXPECT_NEAR(pieces[1].y, -7.5, 1e-9);
}

TEST(TextPositions, EachChunkTakesTheAnchorOfTheElementItStartsIn)
{
    // Inkscape writes text-anchor on the lines' tspans, not on the text.
    auto file = read("<text x=\"50\" y=\"20\" font-size=\"10\">"
                     "<tspan sodipodi:role=\"line\" x=\"50\" y=\"20\" style=\"text-anchor:middle\">centred</tspan>"
                     "<tspan sodipodi:role=\"line\" x=\"50\" y=\"35\" style=\"text-anchor:end\">ended</tspan></text>");
    const auto pieces = simhost::layout_text(text_of(file));
    ASSERT_EQ(pieces.size(), 2u);
    // Both lines start at the text's first point, x 50, so the anchor alone moves them: by half
    // the advance for middle, by all of it for end.
    EXPECT_NEAR(pieces[0].x, -pieces[0].advance / 2, 1e-9);
    EXPECT_NEAR(pieces[1].x, -pieces[1].advance, 1e-9);
}

TEST(TextPositions, EachTspanIsARunAndXmlSpaceKeepsSpaces)
{
    auto runs = read("<text font-size=\"10\">a  <tspan>b</tspan></text>");
    ASSERT_EQ(text_of(runs).runs.size(), 2u) << "a tspan is a run of its own, even in the same style";
    EXPECT_EQ(text_of(runs).runs[0].characters, "a");
    // The two spaces collapse into one, which goes to the start of the tspan's run and not to the
    // end of the run before.
    EXPECT_EQ(text_of(runs).runs[1].characters, " b");

    auto kept = read("<text xml:space=\"preserve\" font-size=\"10\"> a  b\t</text>");
    // With preserve, the leading and double spaces stay, and the tab becomes a space.
    EXPECT_EQ(text_of(kept).runs.at(0).characters, " a  b ");
}

TEST(TextPositions, SpacingAndBaselineShiftComeFromTheStyle)
{
    auto file = read("<text font-size=\"20\" style=\"letter-spacing:2px;word-spacing:4px\">a b"
                     "<tspan baseline-shift=\"super\">2</tspan></text>");
    const auto& runs = text_of(file).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].letter_spacing, 1.5, 1e-9); // 2 px
    EXPECT_NEAR(runs[0].word_spacing, 3, 1e-9);
    // super raises by 0.4 of the font size, and 20 px is 15 pt, so the shift is 6 pt. The layout
    // then puts the second piece at y 6.
    EXPECT_NEAR(runs[1].baseline_shift, 0.4 * 15, 1e-9);
    EXPECT_EQ(runs[0].baseline_shift, 0) << "baseline-shift is not inherited";
    const auto pieces = simhost::layout_text(text_of(file));
    EXPECT_NEAR(pieces[1].y, 6, 1e-9);
}

TEST(TextPositions, DominantBaselineSetsTheChosenLineOnTheBaseline)
{
    auto file = read("<text font-size=\"20\">a<tspan dominant-baseline=\"middle\">b</tspan>"
                     "<tspan dominant-baseline=\"text-before-edge\">c</tspan>"
                     "<tspan dominant-baseline=\"text-after-edge\">d</tspan></text>");
    const auto& runs = text_of(file).runs;
    ASSERT_EQ(runs.size(), 4u);
    const auto box = simhost::layout_text(text_of(file));
    // The first piece's metrics serve for all four runs, because the tspans inherit font and size.
    // Descent is negative, below the baseline: with ascent 12 and descent -3 the shifts would be
    // -4.5 for middle, -12 for the top edge and +3 for the bottom edge.
    const double ascent = box[0].ascent, descent = box[0].descent;
    EXPECT_EQ(runs[0].baseline_shift, 0);
    EXPECT_NEAR(runs[1].baseline_shift, -(ascent + descent) / 2, 1e-9);
    EXPECT_NEAR(runs[2].baseline_shift, -ascent, 1e-9) << "its top on the baseline";
    EXPECT_NEAR(runs[3].baseline_shift, -descent, 1e-9) << "its bottom on the baseline";
}

TEST(TextPositions, TextOnAPathFollowsItsDirectionFromItsStartOffset)
{
    struct Case {
        const char* path;
        const char* attributes;
        double first_x, first_y; // the first character's origin, px of the file
        double rotate;           // text space, counterclockwise
    } cases[] = {
        {"M 10 50 L 210 50", "startOffset=\"20\"", 30, 50, 0},
        {"M 50 10 L 50 210", "", 50, 10, -90},
        {"M 10 50 L 210 50", "side=\"right\"", 210, 50, 180},
        {"M 10 50 L 210 50", "startOffset=\"50%\"", 110, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.attributes);
        auto file = read(std::string("<path id=\"p\" d=\"") + c.path + "\"/><text font-size=\"10\"><textPath href=\"#p\" " +
                         c.attributes + ">Hello</textPath></text>");
        const auto& run = text_of(file).runs.at(0);
        ASSERT_EQ(run.placements.size(), 5u);
        const auto& first = run.placements[0];
        EXPECT_TRUE(first.on_path);
        // The text has no x or y, so its space begins at the file's origin, and the path's
        // coordinates only need scaling and y its sign changed: 30 px becomes 22.5.
        EXPECT_NEAR(first.x, c.first_x * 0.75, 1e-6);
        EXPECT_NEAR(first.y, -c.first_y * 0.75, 1e-6);
        // Compares angles modulo a full turn, so -180 is as good as 180.
        EXPECT_NEAR(std::remainder(first.rotate - c.rotate, 360), 0, 1e-6);
        EXPECT_TRUE(file.warnings.empty());
    }
}

TEST(TextPositions, ABaseAndItsMarksGoOnThePathTogether)
{
    // x, combining acute, y: two clusters on the path.
    auto file = read("<path id=\"p\" d=\"M 10 50 L 210 50\"/><text font-size=\"10\"><textPath href=\"#p\">"
                     "x\xCC\x81y</textPath></text>");
    const auto& run = text_of(file).runs.at(0);
    ASSERT_EQ(run.placements.size(), 2u);
    EXPECT_EQ(run.placements[0].offset, 0u);
    // Offsets count bytes of UTF-8: x takes one and the accent two, so y starts at 3. The accent
    // gets no placement of its own.
    EXPECT_EQ(run.placements[1].offset, 3u);
}

TEST(TextPositions, CharactersPastThePathsEndAreWarnedAbout)
{
    auto file = read("<path id=\"p\" d=\"M 10 50 L 30 50\"/><text font-size=\"10\"><textPath href=\"#p\">"
                     "A long line on a short path</textPath></text>"
                     "<text font-size=\"10\"><textPath href=\"#nothing\">lost?</textPath></text>"
                     "<text font-size=\"10\"><textPath href=\"#p\" method=\"stretch\">a</textPath></text>");
    // Each text gives one warning, in document order: past the end, missing path, stretch. The
    // indexes below depend on that order.
    ASSERT_EQ(file.warnings.size(), 3u);
    EXPECT_NE(file.warnings[2].message.find("method=\"stretch\""), std::string::npos);
    EXPECT_NE(file.warnings[0].message.find("past the ends of its path"), std::string::npos);
    // What is past the end is kept, hidden: the text's bounds stop about
    // the path's end (30 px, 22.5 pt), not some twenty characters on.
    const auto& on_path = *top(file).prev->prev->text();
    EXPECT_EQ(on_path.runs.at(0).characters, "A long line on a short path");
    EXPECT_TRUE(on_path.runs[0].placements.back().hidden);
    EXPECT_LT(simhost::line_box(on_path).right, 22.5 + 3);
    EXPECT_NE(file.warnings[1].message.find("names no path"), std::string::npos);
    EXPECT_EQ(top(file).prev->text()->runs.at(0).characters, "lost?") << "its text is kept, on the line";
}

} // namespace
