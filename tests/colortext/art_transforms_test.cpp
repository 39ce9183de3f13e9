// Moving, turning and scaling art through the host's transform of art.
#include <gtest/gtest.h>

#include <cmath>

#include "colortext/art_transforms.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using ArtTransforms = PluginSuites;

// Tests the art transforms against a fake host that keeps a journal of calls and can be told to
// fail one. Fixtures build the art, a function under test is called, and the results are read from
// the bounds, the style or the journal. transform_art works on a single object and leaves groups
// alone, translate_art walks down to the leaves, and rotate_about_center turns a list about the
// centre of its first entry.
HostPoint centre(const HostRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
HostReal width(const HostRect& r) { return r.right - r.left; }
// Top minus bottom, because v grows upward: a rectangle is given as left, top, right, bottom with
// top the larger.
HostReal height(const HostRect& r) { return r.top - r.bottom; }

// A positive dy moves the rectangle up, so -3 lowers both top and bottom by 3.
HostRect moved(const HostRect& r, HostReal dx, HostReal dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// A group is not an error: the call returns kHostNoErr without asking the host. Moving a group's
// contents therefore needs the walk in translate_art.
TEST_F(ArtTransforms, AGroupIsLeftUnchanged)
{
    Art& group = fx::add_group_of_rects(doc(), {{0, 10, 10, 0}, {20, 30, 40, 20}});
    const HostRect before = fx::bounds(group);
    EXPECT_EQ(transform_art(ref(group), 5, 5, 0.5f, 2, 2), kHostNoErr);
    const HostRect after = fx::bounds(group);
    expect_rect(after, before.left, before.top, before.right, before.bottom, 0);
    EXPECT_EQ(host.journal.count("TransformArt.TransformArt"), 0u);
}

TEST_F(ArtTransforms, TheHostIsAskedWithFlags31AndNoChildren)
{
    Art& rect = fx::add_rect(doc(), {0, 10, 10, 0});
    ASSERT_EQ(transform_art(ref(rect), 1, 2, 0, 1, 1), kHostNoErr);
    const auto& entries = host.journal.entries();
    const auto call = std::find_if(entries.begin(), entries.end(),
                                   [](const auto& e) { return e.op == "TransformArt.TransformArt"; });
    ASSERT_NE(call, entries.end());
    // Looks only at the end of the recorded arguments, so the matrix before them may be printed in
    // any form.
    EXPECT_TRUE(call->args.ends_with(", 1, 31")) << call->args;
    expect_rect(fx::bounds(rect), 1, 12, 11, 2);
}

// The tree mixes plain groups, a compound path, a plug-in object and text at different depths.
// Each leaf must move exactly once: one reached twice would be off by 14, -6 instead of 7, -3.
TEST_F(ArtTransforms, TranslateMovesEveryLeafAtAnyDepth)
{
    Art& outer = fx::add_group(doc());
    Art& rect = fx::add_rect(doc(), {0, 10, 10, 0}, fx::filled(), &outer);
    Art& inner = fx::add_group(doc(), &outer);
    Art& deep = fx::add_rect(doc(), {50, 60, 70, 40}, fx::filled(), &fx::add_group(doc(), &inner));
    Art& compound = fx::add_compound_path(doc(), &inner);
    Art& member_a = fx::add_rect(doc(), {100, 200, 150, 100}, fx::filled(), &compound);
    Art& member_b = fx::add_rect(doc(), {110, 190, 140, 110}, fx::filled(), &compound);
    Art& plugin = fx::add_plugin_object(doc(), {-30, -10, -20, -20}, &inner);
    Art& text = fx::add_point_text(doc(), "Label", 10, {300, 300}, &outer);

    const std::vector<Art*> leaves = {&rect, &deep, &member_a, &member_b, &plugin, &text};
    std::vector<HostRect> before;
    // Taken before the walk, since the bounds of the text are not among the numbers given above.
    for (Art* leaf : leaves) before.push_back(fx::bounds(*leaf));

    ASSERT_EQ(translate_art(ref(outer), 7, -3), kHostNoErr);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        SCOPED_TRACE(i);
        const HostRect expected = moved(before[i], 7, -3);
        expect_rect(fx::bounds(*leaves[i]), expected.left, expected.top, expected.right, expected.bottom);
    }
}

TEST_F(ArtTransforms, AFailingChildStopsTheWalk)
{
    Art& group = fx::add_group(doc());
    Art& first = fx::add_rect(doc(), {0, 10, 10, 0}, fx::filled(), &group);
    Art& second = fx::add_rect(doc(), {20, 10, 30, 0}, fx::filled(), &group);
    Art& third = fx::add_rect(doc(), {40, 10, 50, 0}, fx::filled(), &group);
    // The second call to the host fails, which is the one for the second rectangle.
    host.faults.fail("TransformArt.TransformArt", 2, kHostOutOfMemoryErr);

    EXPECT_EQ(translate_art(ref(group), 5, 0), kHostOutOfMemoryErr);
    // There is no rollback: the first rectangle stays moved by 5 while the other two keep their
    // places. A caller that gets an error must expect art that is partly moved.
    EXPECT_FLOAT_EQ(fx::bounds(first).left, 5);
    EXPECT_FLOAT_EQ(fx::bounds(second).left, 20);
    EXPECT_FLOAT_EQ(fx::bounds(third).left, 40);
}

TEST_F(ArtTransforms, APlugInObjectWithoutResultArtFailsTheWalk)
{
    Art& plugin = fx::add_plugin_object(doc(), {0, 10, 10, 0});
    plugin.set_result(nullptr);
    EXPECT_EQ(translate_art(ref(plugin), 5, 0), kHostCantErr);
}

TEST_F(ArtTransforms, RotateBy90TurnsTextAQuarterTurnCounterclockwiseAboutItsCentre)
{
    Art& text = fx::add_point_text(doc(), "Job 1234", 12, {100, 100});
    const HostRect before = fx::bounds(text);
    // The text has to be wider than high, or swapped sides would not prove a turn.
    ASSERT_GT(width(before), height(before));

    ASSERT_EQ(rotate_art(ref(text), 90), kHostNoErr);
    const HostRect after = fx::bounds(text);
    EXPECT_NEAR(width(after), height(before), 1e-3);
    EXPECT_NEAR(height(after), width(before), 1e-3);
    EXPECT_NEAR(centre(after).h, centre(before).h, 1e-3);
    EXPECT_NEAR(centre(after).v, centre(before).v, 1e-3);
    // Counterclockwise: the baseline now runs upward.
    const HostMatrix& m = text.text()->placement;
    EXPECT_NEAR(m.a, 0, 1e-6);
    // The bounds are the same for a turn either way, so the direction is read from the matrix: b
    // is the sine of the angle, 1 for 90 and -1 for -90.
    EXPECT_NEAR(m.b, 1, 1e-6);
}

TEST_F(ArtTransforms, AVerticalScaleScalesAboutTheCentreAndLineWidthsByTheRoot)
{
    Art& rect = fx::add_rect(doc(), {0, 100, 50, 20}, fx::stroked(4));
    ASSERT_EQ(transform_art(ref(rect), 0, 0, 0, 1, 0.81f), kHostNoErr);
    // The line width follows the square root of the two scales multiplied: 1 times 0.81 gives 0.9,
    // so 4 becomes 3.6.
    EXPECT_NEAR(rect.style->stroke.width, 4 * 0.9f, 1e-5);
    // Geometric bounds leave the stroke out. The centre stays at 60 and the half height of 40
    // shrinks to 32.4, giving a top of 92.4 and a bottom of 27.6.
    const HostRect outline = fx::bounds(rect, kHostGeometricBounds);
    expect_rect(outline, 0, 60 + 40 * 0.81f, 50, 60 - 40 * 0.81f);
}

// A polygon without points has no bounds and so no centre to scale or turn about; the error comes
// before the host is asked to transform.
TEST_F(ArtTransforms, WithoutBoundsNothingIsTransformed)
{
    Art& empty = fx::add_polygon(doc(), {}, false);
    EXPECT_EQ(transform_art(ref(empty), 1, 1, 0, 1, 1), kHostCantErr);
    EXPECT_EQ(host.journal.count("TransformArt.TransformArt"), 0u);
}

TEST_F(ArtTransforms, RotateAboutCentreOfNoObjectsIsCant)
{
    EXPECT_EQ(rotate_about_center(nullptr, 0, 90), kHostCantErr);
    // The empty list is turned down before any call to the host, so the null pointer is not read.
    EXPECT_TRUE(host.journal.entries().empty());
}

// With more than one object, the others are carried around the first's
// centre.
TEST_F(ArtTransforms, RotateAboutCentreCarriesOtherObjectsAroundThePivot)
{
    struct Case {
        HostPoint other; // centre of the second square
        HostReal angle;
        HostPoint expected;
    };
    // The pivot sits at the origin, so the expected centres are plain rotations: by -90 a point
    // (h, v) goes to (v, -h), which takes (-20, 5) to (5, 20).
    const Case cases[] = {
        {{10, 0}, 90, {0, 10}},    // right of the pivot
        {{-10, 0}, 90, {0, -10}},  // left of it
        {{10, 10}, 180, {-10, -10}},
        {{-20, 5}, -90, {5, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.h << "," << c.other.v << " by " << c.angle);
        Art& pivot = fx::add_rect(doc(), {-1, 1, 1, -1});
        Art& other = fx::add_rect(doc(), {c.other.h - 1, c.other.v + 1, c.other.h + 1, c.other.v - 1});
        // Order matters: the first entry supplies the centre of rotation.
        HostArtRef list[] = {ref(pivot), ref(other)};
        EXPECT_EQ(rotate_about_center(list, 2, c.angle), kHostNoErr);
        EXPECT_NEAR(centre(fx::bounds(other)).h, c.expected.h, 1e-4);
        EXPECT_NEAR(centre(fx::bounds(other)).v, c.expected.v, 1e-4);
        // The pivot turns in place, so its own centre must not drift.
        EXPECT_NEAR(centre(fx::bounds(pivot)).h, 0, 1e-5);
    }
}

} // namespace
} // namespace colortext_test
