// Distortion: every unlocked object scaled in v about the base line.
#include <gtest/gtest.h>

#include <limits>

#include "engine/distortion.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using Distortion = PluginSuites;

// Checks that apply_distortion moves every height v to base + factor × (v − base) and leaves
// horizontal positions alone. Each test places art in the document, runs the distortion once or
// per case, and compares bounds with values worked out from that formula. Further tests cover
// factors that must be ignored, locked art, and host calls made to fail through host.faults. The
// journal shows which host calls were made, and the count of live handles shows whether the list
// of matched art was given back.
TEST_F(Distortion, TheWorkedExample)
{
    Art& rect = fx::add_rect(doc(), {10, 200, 60, 100});
    apply_distortion(0.98f, 100);
    // The top is 100 above the base and 0.98 × 100 = 98, so it lands at 198. The bottom lies on
    // the base and stays.
    expect_rect(fx::bounds(rect), 10, 198, 60, 100);
    EXPECT_EQ(host.memory.live_handles(), 0u) << "the list is released";
}

// Each kind of object ends where a scale of everything about the base line
// would put it.
TEST_F(Distortion, EveryKindOfObjectScalesAboutTheBaseLine)
{
    struct Case {
        HostReal factor;
        HostReal base;
    };
    // One factor shrinks, one enlarges, and the last uses a negative base, so a formula that
    // ignores the base's sign would not pass.
    for (const Case c : {Case{0.98f, 100}, Case{1.03f, 100}, Case{0.9f, -50}}) {
        SCOPED_TRACE(testing::Message() << c.factor << " about " << c.base);
        clear_art();
        // A child scaled both with its parent and on its own would end at the square of the
        // factor, which the parent's bounds would reveal.
        Art& group = fx::add_group_of_rects(doc(), {{0, 300, 50, 250}, {60, 120, 80, 20}});
        Art& compound = fx::add_compound_path(doc());
        fx::add_rect(doc(), {100, 400, 200, 300}, fx::filled(), &compound);
        fx::add_rect(doc(), {120, 380, 180, 320}, fx::filled(), &compound);
        Art& text = fx::add_point_text(doc(), "Job 1", 12, {0, 500});
        // Lies under all the bases used, so its distance to the base is negative.
        Art& below = fx::add_rect(doc(), {0, -100, 30, -120});
        Art& plugin = fx::add_plugin_object(doc(), {300, 80, 340, 40});

        std::vector<Art*> objects = {&group, &compound, &text, &below, &plugin};
        std::vector<HostRect> before;
        // The bounds are copied now because the distortion changes the art in place.
        for (Art* art : objects) before.push_back(fx::bounds(*art));
        apply_distortion(c.factor, c.base);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(i);
            const HostRect& b = before[i];
            // For factor 0.9 about -50, a top at -100 goes to -50 + 0.9 × (-50) = -95.
            const auto scaled = [&](HostReal v) { return c.base + c.factor * (v - c.base); };
            expect_rect(fx::bounds(*objects[i]), b.left, scaled(b.top), b.right, scaled(b.bottom), 2e-3f);
        }
    }
}

TEST_F(Distortion, FactorOneChangesNothing)
{
    Art& rect = fx::add_rect(doc(), {10, 200, 60, 100}, fx::stroked(2));
    Art& text = fx::add_point_text(doc(), "Label", 12, {5, 5});
    const HostRect rect_before = fx::bounds(rect), text_before = fx::bounds(text);
    apply_distortion(1, 37);
    // The tolerance is 0: a factor of one may not shift anything even by a rounding error.
    expect_rect(fx::bounds(rect), rect_before.left, rect_before.top, rect_before.right, rect_before.bottom, 0);
    expect_rect(fx::bounds(text), text_before.left, text_before.top, text_before.right, text_before.bottom, 0);
    EXPECT_EQ(rect.style->stroke.width, 2);
}

// A percentage of 0 or below (or one that is not a number) would flatten
// or mirror the art: nothing is asked of the host, nothing is said.
TEST_F(Distortion, AFactorThatIsNotAPositiveFiniteNumberChangesNothing)
{
    Art& rect = fx::add_rect(doc(), {10, 200, 60, 100});
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every comparison, so a test for factor <= 0 alone would let it through, and
    // infinity passes a test for factor > 0.
    for (HostReal factor : {0.0f, -0.0f, -0.98f, -inf, inf, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(factor);
        // Cleared in each pass, so that the check below sees only the calls of this factor.
        host.journal.clear();
        apply_distortion(factor, 100);
        expect_rect(fx::bounds(rect), 10, 200, 60, 100, 0);
        EXPECT_TRUE(host.journal.entries().empty());
    }
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(Distortion, LockedArtKeepsItsSizeAndPlace)
{
    Art& locked = fx::lock(fx::add_rect(doc(), {10, 200, 60, 100}));
    // Only the group is passed to fx::lock, yet its child must stay in place as well.
    Art& in_locked_group = *fx::lock(fx::add_group_of_rects(doc(), {{0, 50, 10, 40}})).first_child;
    Art& free = fx::add_rect(doc(), {10, 200, 60, 100});
    apply_distortion(0.5f, 0);
    expect_rect(fx::bounds(locked), 10, 200, 60, 100, 0);
    expect_rect(fx::bounds(in_locked_group), 0, 50, 10, 40, 0);
    // Has the same rectangle as the locked one, so only the lock explains the difference: 200 and
    // 100 halve to 100 and 50.
    expect_rect(fx::bounds(free), 10, 100, 60, 50);
}

TEST_F(Distortion, ArtBelowTheBaseMovesTowardItForFactorsBelowOne)
{
    struct Case {
        HostReal factor;
        bool toward;
    };
    for (const Case c : {Case{0.98f, true}, Case{1.02f, false}}) {
        SCOPED_TRACE(c.factor);
        clear_art();
        Art& tick = fx::add_rect(doc(), {0, 40, 5, 20});
        apply_distortion(c.factor, 100);
        const HostRect after = fx::bounds(tick);
        const HostReal gap_before = 100 - 40, gap_after = 100 - after.top;
        EXPECT_EQ(gap_after < gap_before, c.toward) << gap_after;
        // The gap of 60 becomes 58.8 for 0.98, lifting the top to 41.2, and 61.2 for 1.02,
        // lowering it to 38.8.
        EXPECT_NEAR(gap_after, c.factor * gap_before, 1e-3);
    }
}

TEST_F(Distortion, AFailingBoundsReadStopsTheLoop)
{
    Art& first = fx::add_rect(doc(), {0, 200, 10, 100});
    Art& second = fx::add_rect(doc(), {20, 200, 30, 100});
    Art& third = fx::add_rect(doc(), {40, 200, 50, 100});
    // Each object is measured three times: by the loop and by each transform.
    host.faults.fail("Art.GetArtBounds", 4, kHostCantErr);
    // Reads 1 to 3 belong to the first object, so the fourth is the loop's own read of the second.
    // The first is finished, the second is not half transformed, and the third is never reached.
    apply_distortion(0.5f, 100);
    expect_rect(fx::bounds(first), 0, 150, 10, 100);
    expect_rect(fx::bounds(second), 20, 200, 30, 100, 0);
    expect_rect(fx::bounds(third), 40, 200, 50, 100, 0);
    // The list must be released on this early way out too.
    EXPECT_EQ(host.memory.live_handles(), 0u);
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(Distortion, AFailingMatchLeavesTheDocumentUntouched)
{
    Art& rect = fx::add_rect(doc(), {0, 200, 10, 100});
    host.faults.fail("MatchingArt.GetMatchingArt", 1, kHostOutOfMemoryErr);
    apply_distortion(0.5f, 100);
    expect_rect(fx::bounds(rect), 0, 200, 10, 100, 0);
    // Without a list there is nothing to walk, so no transform may be asked for.
    EXPECT_EQ(host.journal.count("TransformArt.TransformArt"), 0u);
}

TEST_F(Distortion, TheMatchAsksForUnlockedArtOfAnyKind)
{
    // No art is needed here, since the request is journaled whether or not anything matches.
    apply_distortion(0.98f, 0);
    ASSERT_EQ(host.journal.count("MatchingArt.GetMatchingArt"), 1u);
    // Reading the front entry also requires the match to be the first host call made.
    EXPECT_EQ(host.journal.entries().front().args, "1, \"type -1 which 2 attr 0\"");
}

} // namespace
} // namespace colortext_test
