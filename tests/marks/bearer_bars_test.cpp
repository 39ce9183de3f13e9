// Bearer bars: block, tractor and horizontal bars, and the rotation the
// chevrons are made with.
#include <cmath>

#include "common/suites.h"
#include "marks/bearer_bars.h"
#include "simhost/document/new_art.h"
#include "simhost/host_call.h"
#include "tests/marks/marks_fixture.h"

using marks_testing::At;
using marks_testing::expect_at;
using marks_testing::kRegistrationMessage;
using marks_testing::MarksTest;
using simhost::Art;
using testing_support::members;
using testing_support::same_color;

namespace {

// Shared checks for the block and horizontal bars. The tractor tests use the fixture too but
// compare lines, boxes and groups themselves.
struct BearerBars : MarksTest {
    // A solid bar is filled and unstroked, yet its stroke keeps the registration color and a width
    // of 0.5. Those stroke fields are checked although nothing paints them, so a restyling that
    // reset them would show up here.
    void expect_area(const Art& bar)
    {
        EXPECT_TRUE(bar.style->fill_paint);
        EXPECT_FALSE(bar.style->stroke_paint);
        EXPECT_TRUE(same_color(bar.style->fill.color, registration()));
        EXPECT_TRUE(same_color(bar.style->stroke.color, registration()));
        EXPECT_EQ(bar.style->stroke.width, 0.5f) << "left from draw_object";
        EXPECT_FALSE(bar.style->clip);
    }
    // Corners are compared in drawing order, so the same rectangle started from another corner or
    // run the other way round fails.
    void expect_corners(const Art& bar, std::initializer_list<At> corners)
    {
        // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(bar.segments.size(), corners.size());
        EXPECT_TRUE(bar.closed);
        std::size_t i = 0;
        for (At corner : corners) expect_at(bar.segments[i++], corner);
    }
};

// The layout box from h 0 to 300 and v 0 to 200.
constexpr HostReal kTop = 200, kLeft = 0, kBottom = 0, kRight = 300;

// The width of one bar, its gap from the layout's side, and how far it runs past both the top and
// the bottom.
struct BlockCase {
    const char* name;
    HostReal width, offset, extend;
};
const BlockCase kBlockCases[] = {
    {"against the layout, as tall as it", 9, 0, 0},
    {"offset and extended", 12, 5, 18},
    {"negative extend shortens", 9, 2, -10},
};

// Block bars stand to the left and right of the layout, and the extend changes their height but
// not their horizontal place.
TEST_F(BearerBars, BlockBarsAreSolidRectanglesBesideTheLayout)
{
    for (const BlockCase& c : kBlockCases) {
        SCOPED_TRACE(c.name);
        // Each case draws into its own host, so the count of two bars isn't raised by the bars of
        // the case before.
        marks_testing::MarksHost fresh;
        const HostReal W = c.width, O = c.offset, E = c.extend;
        // The final true asks for block bars. The weight of 3 has no effect on them: expect_area
        // still finds a stroke width of 0.5.
        draw_bearer_bars(kTop, kLeft, kBottom, kRight, W, O, E, 3, true);
        const auto bars = fresh.objects();
        ASSERT_EQ(bars.size(), 2u);
        // From the top left corner clockwise, with v growing upward. For width 12, offset 5 and
        // extend 18 the left bar spans h -17 to -5 and v 218 down to -18; the right bar mirrors it
        // from h 305 to 317. An extend of -10 gives v 190 down to 10.
        expect_corners(*bars[0], {{kLeft - O - W, kTop + E}, {kLeft - O, kTop + E}, {kLeft - O, kBottom - E},
                                  {kLeft - O - W, kBottom - E}});
        expect_corners(*bars[1], {{kRight + O, kTop + E}, {kRight + O + W, kTop + E}, {kRight + O + W, kBottom - E},
                                  {kRight + O, kBottom - E}});
        for (Art* bar : bars) expect_area(*bar);
        EXPECT_TRUE(fresh.host.alerts.empty());
    }
}

// With a group passed for each side, the same rectangles are drawn inside the groups as unpainted
// clipping paths instead of solid bars.
TEST_F(BearerBars, BlockBarsGivenGroupsBecomeTheirClippingOutlines)
{
    Art* groups[2] = {};
    for (Art*& g : groups) ASSERT_EQ(simhost::new_art(document(), kHostGroupArt, kHostPlaceAboveAll, nullptr, &g), 0);
    draw_block_bearer_bars(kTop, kLeft, kBottom, kRight, 9, 0, 0, reinterpret_cast<HostArtRef>(groups[0]),
                           reinterpret_cast<HostArtRef>(groups[1]));
    for (Art* g : groups) {
        const auto inside = members(*g);
        ASSERT_EQ(inside.size(), 1u);
        EXPECT_FALSE(inside[0]->style->fill_paint);
        EXPECT_FALSE(inside[0]->style->stroke_paint);
        EXPECT_TRUE(inside[0]->style->clip);
        EXPECT_EQ(inside[0]->style->stroke.width, 0.5f);
    }
    // The two objects counted are the groups themselves; a bar placed beside them would make it
    // three.
    EXPECT_EQ(objects().size(), 2u) << "nothing outside the groups";
}

TEST_F(BearerBars, BlockBarsReuseTheLeftBarsStyleForTheRight)
{
    draw_bearer_bars(kTop, kLeft, kBottom, kRight, 9, 0, 0, 1, true);
    // One fetch of the color for the bars and one inside each draw_object.
    EXPECT_EQ(host.journal.count("SwatchList.GetSwatchColor"), 3u);
    // draw_object reads each bar's style; the bars' own restyling reads only the left.
    EXPECT_EQ(host.journal.count("PathStyle.GetPathStyle"), 3u);
    // Two writes for each bar: one in draw_object and one in the restyling. With three reads
    // against four writes, the right bar's restyling must write the style already read from the
    // left bar.
    EXPECT_EQ(host.journal.count("PathStyle.SetPathStyle"), 4u);
}

TEST_F(BearerBars, HorizontalBarIsOneSolidRectangle)
{
    // The arguments run top, left, bottom, right, so this bar is 9 points high and 340 wide.
    draw_horizontal_bearer_bar(215, -20, 206, 320);
    const auto bars = objects();
    ASSERT_EQ(bars.size(), 1u);
    expect_corners(*bars[0], {{-20, 215}, {320, 215}, {320, 206}, {-20, 206}});
    expect_area(*bars[0]);
}

TEST_F(BearerBars, UnreadableRegistrationDrawsNoBlockOrHorizontalBar)
{
    make_registration_unreadable();
    draw_bearer_bars(kTop, kLeft, kBottom, kRight, 9, 0, 0, 1, true);
    draw_horizontal_bearer_bar(215, -20, 206, 320);
    EXPECT_TRUE(paths().empty());
    // One alert for each call, not for each bar: the block call stops at its single failed color
    // fetch, before either side is drawn.
    EXPECT_EQ(host.alerts, (std::vector<std::string>{kRegistrationMessage, kRegistrationMessage}));
}

// The first style read belongs to draw_object for the left bar, the second to that bar's
// restyling. When the second fails, the left bar stays as drawn, the right one is never started,
// and the user gets no alert.
TEST_F(BearerBars, AFailedStyleEndsTheBlockBars)
{
    host.faults.fail("PathStyle.GetPathStyle", 2, kHostCantErr); // the left bar's restyling
    draw_bearer_bars(kTop, kLeft, kBottom, kRight, 9, 0, 0, 1, true);
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_TRUE(objects()[0]->style->stroke_paint) << "still as draw_object left it";
    EXPECT_TRUE(host.alerts.empty());
}

// ---- Tractor -------------------------------------------------------------------

// The strokes of a tractor bar group (every member but its outline on top).
std::vector<Art*> strokes(const Art& group)
{
    // The outline is the last member, so dropping it leaves the arms in drawing order. The check
    // is needed because pop_back on an empty vector is undefined.
    auto inside = members(group);
    if (!inside.empty()) inside.pop_back();
    return inside;
}

// The apexes are the expected v of each chevron's point, from the top down.
struct TractorCase {
    const char* name;
    HostReal top, bottom, extend;
    std::vector<HostReal> apexes;
};
// Apexes start at top + extend and fall by 4.5 as long as they are not below bottom - extend. From
// 100 to 91 that gives 100, 95.5 and 91, the bottom itself included; with the bottom at 91.5 the
// third is left out. In the extended case 95 + 5 and 96 - 5 give the same 100 and 91, though top
// lies below bottom before extending.
const TractorCase kTractorCases[] = {
    {"top 100, bottom 91", 100, 91, 0, {100, 95.5f, 91}},
    {"bottom 91.5", 100, 91.5f, 0, {100, 95.5f}},
    {"extended to 100 and 91", 95, 96, 5, {100, 95.5f, 91}},
    {"shorter than one pitch", 100, 98, 0, {100}},
};

TEST_F(BearerBars, TractorBarsAreChevronsEveryFourAndAHalfPointsInClippedGroups)
{
    const HostReal W = 9, O = 3, weight = 0.4f;
    for (const TractorCase& c : kTractorCases) {
        SCOPED_TRACE(c.name);
        marks_testing::MarksHost fresh;
        draw_bearer_bars(c.top, 0, c.bottom, 300, W, O, c.extend, weight, false);
        const auto top_level = fresh.objects();
        ASSERT_EQ(top_level.size(), 4u) << "four groups and nothing else";
        for (Art* g : top_level) ASSERT_EQ(g->type, kHostGroupArt);
        // The groups come in pairs, one pair for each side. The first of a pair stays empty and
        // the second, at index 1 or 3, holds the bar.
        EXPECT_TRUE(members(*top_level[0]).empty());
        EXPECT_TRUE(members(*top_level[2]).empty());

        const Art* sides[2] = {top_level[1], top_level[3]};
        // The chevrons' points lie on the bar's middle line: h -7.5 on the left and 307.5 on the
        // right.
        const HostReal centre[2] = {0 - W / 2 - O, 300 + W / 2 + O};
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side == 0 ? "left" : "right");
            const Art& group = *sides[side];
            EXPECT_TRUE(group.clipped);
            const auto arms = strokes(group);
            ASSERT_EQ(arms.size(), 2 * c.apexes.size());
            // Each arm is as long as the bar is wide and leans 35 degrees from the vertical. For a
            // width of 9 it reaches about 5.16 sideways and 7.37 down, past the half width of 4.5,
            // so the group's clipping is what gives the bar its straight edges.
            const HostReal across = W * std::sin(35 * 3.14159265f / 180), down = W * std::cos(35 * 3.14159265f / 180);
            for (std::size_t k = 0; k < c.apexes.size(); ++k) {
                const HostReal y = c.apexes[k];
                // The arm leaning right is drawn first, then the one leaning left from the same
                // apex.
                marks_testing::expect_line(*arms[2 * k], {centre[side], y}, {centre[side] + across, y - down});
                marks_testing::expect_line(*arms[2 * k + 1], {centre[side], y}, {centre[side] - across, y - down});
                for (const Art* arm : {arms[2 * k], arms[2 * k + 1]}) {
                    EXPECT_TRUE(arm->style->stroke_paint);
                    EXPECT_EQ(arm->style->stroke.width, weight);
                    EXPECT_TRUE(same_color(arm->style->stroke.color, fresh.registration()));
                }
            }
            // The outline is the bar's rectangle, clipping and unpainted.
            const Art& outline = *members(group).back();
            EXPECT_TRUE(outline.style->clip);
            EXPECT_FALSE(outline.style->fill_paint);
            EXPECT_FALSE(outline.style->stroke_paint);
            const HostRect box = testing_support::outline_box(outline);
            marks_testing::expect_box(box, centre[side] - W / 2, c.top + c.extend, centre[side] + W / 2,
                                      c.bottom - c.extend);
        }
        // No filled area anywhere: what is filled is a two-anchor line.
        for (const Art* path : fresh.paths())
            if (path->style->fill_paint) {
                EXPECT_EQ(path->segments.size(), 2u);
            }
        EXPECT_TRUE(fresh.host.alerts.empty());
    }
}

TEST_F(BearerBars, TractorGroupsAreMadeWithTheirReferencesAndClippedLast)
{
    draw_tractor_bearer_bars(100, 0, 91, 300, 9, 0, 0, 1);
    std::vector<std::string> groups, clips;
    for (const auto& e : host.journal.entries()) {
        // The journal's arguments begin with the art type, so this prefix keeps the groups and
        // passes over the paths.
        if (e.op == "Art.NewArt" && e.args.starts_with("1,")) groups.push_back(e.args);
        if (e.op == "Group.SetGroupClipped") clips.push_back(e.args);
    }
    const auto top_level = objects();
    // As the journal writes a handle.
    auto handle = [](Art* a) {
        std::string text;
        simhost::detail::describe(text, reinterpret_cast<HostArtRef>(a));
        return text;
    };
    // The first group of each side is made without a reference, the second with the first as its
    // reference.
    EXPECT_EQ(groups, (std::vector<std::string>{"1, 5, null", "1, 5, " + handle(top_level[0]), "1, 5, null",
                                                "1, 5, " + handle(top_level[2])}));
    EXPECT_EQ(clips, (std::vector<std::string>{handle(top_level[1]) + ", 1", handle(top_level[3]) + ", 1"}));
    // No suite call follows the right group's clipping, so its arms and outline are already in
    // place by then.
    EXPECT_EQ(host.journal.entries().back().op, "Group.SetGroupClipped");
}

TEST_F(BearerBars, TractorArmsAreRotatedThroughTheHostsMath)
{
    // With top and bottom both 100 each side has a single chevron, which keeps the list of calls
    // short.
    draw_tractor_bearer_bars(100, 0, 100, 300, 9, 0, 0, 1);
    const std::vector<std::string> expected = {
        "RealMath.DegreeToRadian",    "RealMath.MatrixSetTranslate",  "RealMath.MatrixConcatRotate",
        "RealMath.MatrixConcatTranslate", "RealMath.MatrixTransformPoint"};
    auto math = calls({"RealMath."});
    ASSERT_EQ(math.size(), 4 * expected.size()) << "two arms on each of two sides";
    EXPECT_EQ(std::vector<std::string>(math.begin(), math.begin() + 5), expected);
    std::vector<std::string> angles;
    for (const auto& e : host.journal.entries())
        if (e.op == "RealMath.DegreeToRadian") angles.push_back(e.args);
    // The second turn starts from the point the first one left: 35, then -70, ends at -35.
    // Starting 9 below the apex, the counterclockwise 35 swings the point to the right and the -70
    // carries it over to the left.
    EXPECT_EQ(angles, (std::vector<std::string>{"35", "-70", "35", "-70"}));
}

// Neighbouring single precision values near 1e9 are 64 apart, so y - 4.5 rounds back to y. A loop
// that tested only for the bottom would never finish.
TEST_F(BearerBars, ABarTooLongForThePitchStillEnds)
{
    // At 1e9 a step of 4.5 is lost in single precision: y stops falling after
    // the first chevron, and the loop ends there.
    draw_tractor_bearer_bars(100, 0, 0, 300, 9, 0, 1e9f, 1);
    const auto top_level = objects();
    ASSERT_EQ(top_level.size(), 4u);
    EXPECT_EQ(strokes(*top_level[1]).size(), 2u);
    EXPECT_EQ(strokes(*top_level[3]).size(), 2u);
    EXPECT_TRUE(top_level[1]->clipped);
}

// Unlike the block bars, the tractor bars do not stop at the first failed color: each arm tries
// again and raises its own alert.
TEST_F(BearerBars, UnreadableRegistrationReportsEveryChevronAndDrawsNothing)
{
    make_registration_unreadable();
    draw_tractor_bearer_bars(100, 0, 91, 300, 9, 0, 0, 1);
    // Three chevrons of two arms on each side, and the bar outlines once.
    EXPECT_EQ(host.alerts, std::vector<std::string>(13, kRegistrationMessage));
    EXPECT_TRUE(paths().empty());
}

TEST_F(BearerBars, AGroupTheHostDidNotMakeSendsItsPathsAboveAllArt)
{
    host.faults.fail("Art.NewArt", 2, kHostOutOfMemoryErr); // group B, the left bar's
    draw_tractor_bearer_bars(100, 0, 100, 300, 9, 0, 0, 1);
    const auto top_level = objects();
    // A, C, D, then the left arms and outline placed above all art.
    ASSERT_EQ(top_level.size(), 6u);
    EXPECT_EQ(top_level[3]->type, kHostPathArt);
    // Two arms and the outline: the failure on the left does not reach the other side.
    EXPECT_EQ(members(*top_level[2]).size(), 3u) << "the right bar is whole";
    EXPECT_TRUE(top_level[2]->clipped);
}

TEST_F(MarksTest, RotatePointTurnsCounterclockwiseAboutTheCentre)
{
    struct Case {
        HostReal degrees;
        HostPoint in, expected;
    };
    // Worked about the centre (1, 1): the point (2, 1) lies one to the right, so 90 degrees puts
    // it one above, at (1, 2), and -90 one below, at (1, 0).
    const Case cases[] = {
        {90, {2, 1}, {1, 2}}, {-90, {2, 1}, {1, 0}}, {180, {3, 1}, {-1, 1}}, {0, {5, 7}, {5, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // rotate_point changes the point in place, so it works on a copy of the case's input.
        HostPoint p = c.in;
        rotate_point(sRealMath->DegreeToRadian(c.degrees), 1, 1, &p);
        EXPECT_NEAR(p.h, c.expected.h, 1e-5);
        EXPECT_NEAR(p.v, c.expected.v, 1e-5);
    }
}

} // namespace
