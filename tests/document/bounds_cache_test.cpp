// The bounds kept for the plug-in: every write the plug-in can make to a
// path, and every direct edit between messages, gives the path's new
// bounds at once.
#include <gtest/gtest.h>

#include <functional>

#include "simhost/document/bounds_cache.h"
#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace fx = simhost::fixtures;
using simhost::Art;

namespace {

HostRect asked(Art& art, int32_t options = kHostVisibleBounds)
{
    HostRect r{};
    if (options == kHostVisibleBounds) EXPECT_EQ(simhost::art_suite()->GetArtBounds(simhost::to_ref(&art), &r), kHostNoErr);
    else EXPECT_EQ(simhost::art_suite()->GetArtTransformBounds(simhost::to_ref(&art), nullptr, options, &r), kHostNoErr);
    return r;
}

bool same(const HostRect& a, const HostRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct Write {
    const char* what;
    std::function<void(Art&)> write;
};

// A closed triangle stroked 2 wide whose closing curve bends below it;
// each write moves at least one edge.
const Write kWrites[] = {
    {"new segments",
     [](Art& art) {
         HostPathSegment s{{50, 50}, {50, 50}, {50, 50}, true};
         simhost::path_suite()->SetPathSegments(simhost::to_ref(&art), 1, 1, &s);
     }},
    {"fewer segments", [](Art& art) { simhost::path_suite()->DeletePathSegments(simhost::to_ref(&art), 2, 1); }},
    {"a segment count", [](Art& art) { simhost::path_suite()->SetPathSegmentCount(simhost::to_ref(&art), 2); }},
    {"opened", [](Art& art) { simhost::path_suite()->SetPathClosed(simhost::to_ref(&art), false); }},
    {"a wider stroke",
     [](Art& art) {
         HostPathStyle style = art.style;
         style.stroke.width = 8;
         simhost::path_style_suite()->SetPathStyle(simhost::to_ref(&art), &style);
     }},
    {"moved", [](Art& art) {
         const HostMatrix move{1, 0, 0, 1, 5, 7};
         simhost::transform_art_suite()->TransformArt(simhost::to_ref(&art), &move, 1, kHostTransformObjects);
     }},
};

} // namespace

TEST(BoundsCache, EveryWriteOfThePlugInGivesTheNewBounds)
{
    for (const Write& w : kWrites) {
        simhost::SimHost host;
        Art& art = fx::add_polygon(host.document(), {{0, 0}, {10, 0}, {10, 10}}, true, fx::stroked(2));
        art.segments[2].out = {0, -20};
        art.segments[2].corner = false;
        const simhost::BoundsKeptForMessage message; // as while the plug-in runs
        const HostRect before = asked(art);
        ASSERT_TRUE(same(asked(art), before)) << "asked again, the same";
        w.write(art);
        const HostRect kept = asked(art);
        const HostRect measured = fx::bounds(art); // measured afresh
        EXPECT_TRUE(same(kept, measured)) << w.what;
        EXPECT_FALSE(same(kept, before)) << w.what << " should have moved the bounds";
    }
}

TEST(BoundsCache, EachOptionIsKeptApart)
{
    simhost::SimHost host;
    Art& art = fx::add_rect(host.document(), {0, 10, 20, 0}, fx::stroked(4));
    const simhost::BoundsKeptForMessage message;
    const HostRect visible = asked(art, kHostVisibleBounds);
    const HostRect geometric = asked(art, kHostGeometricBounds);
    EXPECT_EQ(geometric.left, 0);
    EXPECT_EQ(visible.left, -2);
    EXPECT_EQ(asked(art, kHostVisibleBounds).left, -2);
}

TEST(BoundsCache, AnEditBetweenMessagesIsSeen)
{
    simhost::SimHost host;
    Art& art = fx::add_rect(host.document(), {0, 10, 20, 0}, fx::filled());
    {
        const simhost::BoundsKeptForMessage message;
        EXPECT_EQ(asked(art).right, 20);
    }
    // A test, the reader or a hook edits the document directly.
    for (auto& s : art.segments)
        if (s.p.h == 20) s.p.h = s.in.h = s.out.h = 30;
    {
        const simhost::BoundsKeptForMessage message;
        EXPECT_EQ(asked(art).right, 30);
    }
    // And outside a message nothing is kept at all.
    for (auto& s : art.segments)
        if (s.p.h == 30) s.p.h = s.in.h = s.out.h = 40;
    EXPECT_EQ(asked(art).right, 40);
}
