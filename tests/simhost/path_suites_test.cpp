// The host's Path, Path Style and Group suites on the document's art.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "simhost/document/new_art.h"
#include "simhost/sim_host.h"
#include "simhost/suites/suite_tables.h"

using simhost::Art;

namespace {

// The host is a member, so each test starts with its own document, fault table and journal. The
// tests call the suites as a plug-in would and then look at the Art behind the handle to see what
// really changed.
struct PathSuites : ::testing::Test {
    simhost::SimHost host;
    const HostPathSuite* path = simhost::path_suite();
    const HostPathStyleSuite* style = simhost::path_style_suite();
    const HostGroupSuite* group = simhost::group_suite();

    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    Art* make(HostArtType type)
    {
        Art* art = nullptr;
        EXPECT_EQ(simhost::new_art(host.document(), type, kHostPlaceAboveAll, nullptr, &art), kHostNoErr);
        return art;
    }
    // A handle is the Art pointer itself under another type, so a null or disposed Art can be
    // passed to a suite as well.
    static HostArtRef ref(Art* art) { return reinterpret_cast<HostArtRef>(art); }
    // A path with anchors at h = 0, 1, 2, ... n - 1.
    Art* path_of(int n)
    {
        Art* art = make(kHostPathArt);
        for (int i = 0; i < n; ++i) {
            // Each anchor's h is its original index, which shows after a deletion which segments
            // are left. Both handles lie on the anchor.
            const HostPoint p{static_cast<HostReal>(i), 0};
            art->segments.push_back({p, p, p, true});
        }
        return art;
    }
};

TEST_F(PathSuites, SegmentsAreCountedGrownCutReadAndWritten)
{
    Art* art = make(kHostPathArt);
    // Starts at a value no path can have, so the 0 below must have been written by the call.
    int16_t count = -1;
    ASSERT_EQ(path->GetPathSegmentCount(ref(art), &count), kHostNoErr);
    EXPECT_EQ(count, 0);

    // Growing an empty path fills it with corner segments; the last one is checked, with its
    // anchor at h 0.
    ASSERT_EQ(path->SetPathSegmentCount(ref(art), 3), kHostNoErr);
    ASSERT_EQ(art->segments.size(), 3u);
    EXPECT_TRUE(art->segments[2].corner);
    EXPECT_EQ(art->segments[2].p.h, 0);

    const HostPathSegment written[2] = {{{1, 2}, {3, 4}, {5, 6}, false}, {{7, 8}, {7, 8}, {7, 8}, true}};
    // The run covers indices 1 and 2 and ends exactly at the end of the path, the furthest a run
    // may reach. Reading all three back puts it at read[1].
    ASSERT_EQ(path->SetPathSegments(ref(art), 1, 2, written), kHostNoErr);
    HostPathSegment read[3] = {};
    ASSERT_EQ(path->GetPathSegments(ref(art), 0, 3, read), kHostNoErr);
    EXPECT_EQ(std::memcmp(&read[1], written, sizeof written), 0);

    ASSERT_EQ(path->SetPathSegmentCount(ref(art), 1), kHostNoErr);
    ASSERT_EQ(path->GetPathSegmentCount(ref(art), &count), kHostNoErr);
    EXPECT_EQ(count, 1);
}

TEST_F(PathSuites, ClosedFlagIsKept)
{
    Art* art = path_of(2);
    // -1 counts as true, so the check for false fails if the call leaves the variable alone.
    HostBool closed = -1;
    ASSERT_EQ(path->GetPathClosed(ref(art), &closed), kHostNoErr);
    EXPECT_FALSE(closed);
    // Any nonzero value closes the path. Only its truth is checked, not whether 7 itself is kept.
    ASSERT_EQ(path->SetPathClosed(ref(art), 7), kHostNoErr);
    ASSERT_EQ(path->GetPathClosed(ref(art), &closed), kHostNoErr);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(art->closed);
}

TEST_F(PathSuites, DeletingSegmentsClosesUpTheRest)
{
    Art* art = path_of(4);
    // The later index goes first, so the second deletion is not affected by the first: 0 1 2 3
    // becomes 0 1 3, then 1 3.
    ASSERT_EQ(path->DeletePathSegments(ref(art), 2, 1), kHostNoErr);
    ASSERT_EQ(path->DeletePathSegments(ref(art), 0, 1), kHostNoErr);
    ASSERT_EQ(art->segments.size(), 2u);
    EXPECT_EQ(art->segments[0].p.h, 1); // the former indices 1 and 3
    EXPECT_EQ(art->segments[1].p.h, 3);
}

// Runs that do not lie within a path of 4 segments.
struct BadRun {
    int16_t index, count;
};
// A run fits if neither number is negative and index + count is at most 4. {4, 1} starts just past
// the end and {3, 2} reaches 5. The last pair adds up to 65534, which wraps to -2 in 16 bits and
// would pass as small if the sum were kept in an int16_t.
const BadRun kBadRuns[] = {{-1, 1}, {0, -1}, {4, 1}, {3, 2}, {0, 5}, {32767, 32767}};

TEST_F(PathSuites, RunsOutsideThePathAreRefusedAndChangeNothing)
{
    Art* art = path_of(4);
    HostPathSegment buffer[8] = {};
    for (const BadRun& run : kBadRuns) {
        SCOPED_TRACE(testing::Message() << run.index << ", " << run.count);
        EXPECT_EQ(path->GetPathSegments(ref(art), run.index, run.count, buffer), kHostBadParameterErr);
        EXPECT_EQ(path->SetPathSegments(ref(art), run.index, run.count, buffer), kHostBadParameterErr);
        EXPECT_EQ(path->DeletePathSegments(ref(art), run.index, run.count), kHostBadParameterErr);
        ASSERT_EQ(art->segments.size(), 4u);
        // The buffer is all zeros, so a refused write that still reached the last segment would
        // turn its h from 3 to 0.
        EXPECT_EQ(art->segments[3].p.h, 3);
    }
    EXPECT_EQ(path->SetPathSegmentCount(ref(art), -1), kHostBadParameterErr);
    // The run itself is valid here, so only the null buffer can be the reason for the refusal.
    EXPECT_EQ(path->GetPathSegments(ref(art), 0, 1, nullptr), kHostBadParameterErr);
    EXPECT_EQ(art->segments.size(), 4u);
}

TEST_F(PathSuites, OnlyLivePathsHaveSegmentsAndStyles)
{
    Art* a_group = make(kHostGroupArt);
    Art* disposed = path_of(1);
    // From here on the pointer serves only as a handle; the test does not look inside the disposed
    // art again.
    host.document().dispose(*disposed);
    // The cast gives the null the same type as the others, without which the list's type could not
    // be deduced.
    for (Art* art : {a_group, disposed, static_cast<Art*>(nullptr)}) {
        int16_t count = 0;
        HostPathStyle s{};
        EXPECT_EQ(path->GetPathSegmentCount(ref(art), &count), kHostBadParameterErr);
        EXPECT_EQ(path->SetPathClosed(ref(art), true), kHostBadParameterErr);
        EXPECT_EQ(style->GetPathStyle(ref(art), &s), kHostBadParameterErr);
        EXPECT_EQ(style->SetPathStyle(ref(art), &s), kHostBadParameterErr);
    }
}

TEST_F(PathSuites, StyleIsReadAndWrittenWhole)
{
    Art* art = path_of(2);
    HostPathStyle s{};
    s.fill_paint = true;
    // Fill and stroke use different colour kinds, so both the gray and the four-colour values have
    // to survive the round trip.
    s.fill.color.kind = kHostGrayColor;
    s.fill.color.c.gray.gray = 0.25f;
    s.fill.overprint = true;
    s.stroke_paint = true;
    s.stroke.color.kind = kHostFourColor;
    s.stroke.color.c.four = {0.1f, 0.2f, 0.3f, 0.4f};
    s.stroke.width = 2.5f;
    s.stroke.dash = {2, 1.5f, {3, 4}};
    s.stroke.cap = 1;
    s.stroke.join = 2;
    s.stroke.miter_limit = 9;
    s.clip = true;
    s.lock_clip = true;
    s.even_odd = true;
    s.resolution = 1200;
    ASSERT_EQ(style->SetPathStyle(ref(art), &s), kHostNoErr);
    HostPathStyle read{};
    ASSERT_EQ(style->GetPathStyle(ref(art), &read), kHostNoErr);
    // Compares raw bytes, including those the chosen colour kind does not use, so the style has to
    // be kept as a whole.
    EXPECT_EQ(std::memcmp(&read, &s, sizeof s), 0);
}

TEST_F(PathSuites, AStyleTheHostCannotPaintIsRefused)
{
    Art* art = path_of(2);
    const HostPathStyle before = art->style;
    // Each change is made to a fresh copy of the style the path already has, so the one altered
    // value is what gets it refused. The stored style must then still match byte for byte.
    auto refused = [&](auto change) {
        HostPathStyle s = before;
        change(s);
        EXPECT_EQ(style->SetPathStyle(ref(art), &s), kHostBadParameterErr);
        EXPECT_EQ(std::memcmp(&*art->style, &before, sizeof before), 0);
    };
    refused([](HostPathStyle& s) { s.stroke.dash.count = kHostMaxDashes + 1; });
    refused([](HostPathStyle& s) { s.stroke.dash.count = -1; });
    refused([](HostPathStyle& s) { s.fill.color.kind = 7; });
    refused([](HostPathStyle& s) { s.stroke.color.kind = -1; });
    refused([](HostPathStyle& s) { s.stroke.width = -1; });
    // NaN makes every ordered comparison false, so a check for width < 0 alone would let it
    // through.
    refused([](HostPathStyle& s) { s.stroke.width = std::numeric_limits<HostReal>::quiet_NaN(); });
    EXPECT_EQ(style->SetPathStyle(ref(art), nullptr), kHostBadParameterErr);
}

TEST_F(PathSuites, GroupsAreClippedOnRequest)
{
    Art* a_group = make(kHostGroupArt);
    // As with the closed flag, -1 would read as true if the call wrote nothing.
    HostBool clipped = -1;
    ASSERT_EQ(group->GetGroupClipped(ref(a_group), &clipped), kHostNoErr);
    EXPECT_FALSE(clipped);
    ASSERT_EQ(group->SetGroupClipped(ref(a_group), true), kHostNoErr);
    ASSERT_EQ(group->GetGroupClipped(ref(a_group), &clipped), kHostNoErr);
    EXPECT_TRUE(clipped);
    ASSERT_EQ(group->SetGroupClipped(ref(a_group), false), kHostNoErr);
    EXPECT_FALSE(a_group->clipped);

    Art* a_path = path_of(2);
    EXPECT_EQ(group->SetGroupClipped(ref(a_path), true), kHostBadParameterErr);
    EXPECT_EQ(group->GetGroupClipped(nullptr, &clipped), kHostBadParameterErr);
    // The root art of a layer is refused, unlike the group made above.
    EXPECT_EQ(group->SetGroupClipped(ref(host.document().current_layer().root), true), kHostBadParameterErr);
}

TEST_F(PathSuites, EveryOperationIsJournalledAndCanBeMadeToFail)
{
    Art* art = path_of(3);
    // No such call has been made yet, so the second one below is the one that fails. Its run would
    // fit the two segments left, so the error comes from the plan alone.
    host.faults.fail("Path.DeletePathSegments", 2, kHostCantErr);
    EXPECT_EQ(path->DeletePathSegments(ref(art), 0, 1), kHostNoErr);
    EXPECT_EQ(path->DeletePathSegments(ref(art), 0, 1), kHostCantErr);
    EXPECT_EQ(art->segments.size(), 2u) << "a failed call changes nothing";
    // The failed call is journalled too.
    EXPECT_EQ(host.journal.count("Path.DeletePathSegments"), 2u);
}

} // namespace
