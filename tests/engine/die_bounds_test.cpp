// find_die_bounds and findartbounds, called directly.
#include "engine/die_bounds.h"
#include "tests/engine/engine_test_util.h"

namespace fx = simhost::fixtures;
using simhost::Art;
using testing_support::InProcess;

namespace {

// Compares the edges one by one in the order left, top, right, bottom. EXPECT_FLOAT_EQ allows for
// float rounding, and a wrong edge does not stop the test, so all four are reported. Vertical
// values grow upwards: a real rectangle has top above bottom, as in 300 and 200.
void expect_rect(const HostRect& r, HostReal left, HostReal top, HostReal right, HostReal bottom)
{
    EXPECT_FLOAT_EQ(r.left, left);
    EXPECT_FLOAT_EQ(r.top, top);
    EXPECT_FLOAT_EQ(r.right, right);
    EXPECT_FLOAT_EQ(r.bottom, bottom);
}

TEST(DieBounds, TheDieUnderEachOption)
{
    InProcess p;
    fx::add_label(p.host.document(), {.die_stroke = 2});
    HostRect die{};
    EXPECT_EQ(find_die_bounds(&die, 0), kHostNoErr);
    expect_rect(die, 100, 300, 300, 200);
    // Half of the stroke lies outside the path, so a stroke of 2 moves each edge out by 1: 100
    // becomes 99 and 300 becomes 301.
    EXPECT_EQ(find_die_bounds(&die, 1), kHostNoErr);
    expect_rect(die, 99, 301, 301, 199);
    EXPECT_EQ(find_die_bounds(&die, 7), kHostNoErr) << "any value that is not 0 is on";
    expect_rect(die, 99, 301, 301, 199);
    EXPECT_EQ(p.host.memory.live_handles(), 0u) << "the selection is disposed of";
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(DieBounds, OnlyTheFirstObjectThatIsNotAGroupCounts)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    Art& group = fx::select(fx::add_group(doc));
    Art& inner = fx::add_group(doc, &group);
    // This rectangle lies two groups deep. Both groups have to be passed over before it is
    // reached, and it still comes ahead of the top-level rectangle added next.
    fx::select(fx::add_rect(doc, {1, 2, 3, 1}, fx::filled(), &inner));
    fx::select(fx::add_rect(doc, {0, 100, 100, 0}));
    HostRect die{};
    EXPECT_EQ(find_die_bounds(&die, 0), kHostNoErr);
    expect_rect(die, 1, 2, 3, 1);
    // One measurement means that the search ends at the die: the second rectangle is not even
    // measured.
    EXPECT_EQ(p.host.journal.count("Art.GetArtTransformBounds"), 1u);
}

TEST(DieBounds, TextOrPlacedArtListedFirstIsTheDie)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    fx::select(fx::add_placed(doc, {5, 15, 25, 5}));
    fx::select(fx::add_rect(doc, {0, 100, 100, 0}));
    HostRect die{};
    EXPECT_EQ(find_die_bounds(&die, 1), kHostNoErr);
    expect_rect(die, 5, 15, 25, 5);
}

TEST(DieBounds, NothingSelected)
{
    InProcess p;
    fx::add_rect(p.host.document(), {0, 100, 100, 0});
    // Recognisable values instead of zeros, so that a write to the rectangle on the failing path
    // would show.
    HostRect die{1, 2, 3, 4};
    EXPECT_EQ(find_die_bounds(&die, 0), kHostCantErr);
    EXPECT_EQ(p.host.alerts,
              std::vector<std::string>{"There is nothing to step - please select the crop box identifying the die."});
    expect_rect(die, 1, 2, 3, 4);
}

TEST(DieBounds, OnlyGroupsSelected)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    fx::select(fx::add_group(doc));
    // The selected group here sits inside one that is not selected, so nested groups are covered
    // too. Something is selected this time, which is why the message differs from the one for an
    // empty selection.
    fx::select(fx::add_group(doc, &fx::add_group(doc)));
    HostRect die{1, 2, 3, 4};
    EXPECT_EQ(find_die_bounds(&die, 0), kHostCantErr);
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{"A 'Path' needs to be selected as the Die Bounds."});
    EXPECT_EQ(p.host.memory.live_handles(), 0u);
    expect_rect(die, 1, 2, 3, 4);
}

TEST(DieBounds, FailuresAnswerTheHostsCodeWithoutAMessage)
{
    for (const char* op : {"MatchingArt.GetMatchingArt", "Art.GetArtType", "Art.GetArtTransformBounds"}) {
        SCOPED_TRACE(op);
        InProcess p;
        fx::add_label(p.host.document());
        // The out-of-memory code differs from the kHostCantErr that find_die_bounds answers when
        // it finds no die, so a match shows that the host's own code was passed on.
        p.host.faults.fail(op, 1, kHostOutOfMemoryErr);
        HostRect die{};
        EXPECT_EQ(find_die_bounds(&die, 0), kHostOutOfMemoryErr);
        EXPECT_TRUE(p.host.alerts.empty());
        // The last two operations fail when the selection's handle already exists, so the early
        // exit has to dispose of it as well.
        EXPECT_EQ(p.host.memory.live_handles(), 0u);
    }
}

TEST(DieBounds, AnEmptyDieCannotBeMeasured)
{
    // A selected path without segments is the die, and the host cannot
    // measure it: its code comes back without a message.
    InProcess p;
    Art& empty = p.host.document().make(kHostPathArt);
    ASSERT_EQ(p.host.document().place(empty, kHostPlaceAboveAll, nullptr), kHostNoErr);
    fx::select(empty);
    HostRect die{};
    EXPECT_EQ(find_die_bounds(&die, 0), kHostCantErr);
    // The code is the same as for a missing die. Only the absent message tells the two cases
    // apart.
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(ArtBounds, TheUnionOfEverySelectedObjectThatIsNotAGroup)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    fx::select(fx::add_rect(doc, {0, 10, 10, 0}, fx::stroked(2)));
    fx::select(fx::add_group_of_rects(doc, {{50, 80, 60, 70}}));
    fx::add_rect(doc, {-500, 500, 500, -500}); // not selected
    // The curve's lowest point is at its middle, three quarters of the way to the control points:
    // 0.75 * -40 = -30. Bounds taken from the control points would give -40.
    fx::select(fx::add_curve(doc, {20, 0}, {20, -40}, {40, -40}, {40, 0}, fx::filled()));
    HostRect art{};
    EXPECT_EQ(findartbounds(&art), kHostNoErr);
    // The stroked rectangle gives the left edge (0 - 1), the grouped one the top and right, the
    // curve the bottom.
    expect_rect(art, -1, 80, 60, -30);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(p.host.memory.live_handles(), 0u);
    // Always the visible bounds, and no group is measured.
    for (const auto& e : p.host.journal.entries())
        if (e.op == "Art.GetArtTransformBounds") {
            EXPECT_EQ(e.args.substr(e.args.rfind(", ") + 2), "4");
        }
    EXPECT_EQ(p.host.journal.count("Art.GetArtTransformBounds"), 3u);
}

TEST(ArtBounds, NothingMeasurableLeavesTheRectangleUnchanged)
{
    InProcess p;
    HostRect art{1, 2, 3, 4};
    // Unlike find_die_bounds, findartbounds answers success when it finds nothing. A caller cannot
    // learn from the code whether the rectangle was filled.
    EXPECT_EQ(findartbounds(&art), kHostNoErr);
    expect_rect(art, 1, 2, 3, 4);
    fx::select(fx::add_group(p.host.document()));
    EXPECT_EQ(findartbounds(&art), kHostNoErr);
    expect_rect(art, 1, 2, 3, 4);
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(ArtBounds, FailuresShowTheMessageAndAnswerTheCode)
{
    for (const char* op : {"MatchingArt.GetMatchingArt", "Art.GetArtType", "Art.GetArtTransformBounds"}) {
        // The first call fails before anything is gathered, the third when two objects have
        // already been handled.
        for (int nth : {1, 3}) {
            SCOPED_TRACE(std::string(op) + " #" + std::to_string(nth));
            InProcess p;
            fx::add_label(p.host.document());
            p.host.faults.fail(op, nth, kHostCantErr);
            HostRect art{};
            // The selection is queried once per run, so a fault set on the third query never
            // strikes and the run succeeds without a message.
            const HostErr expected = (std::string(op) == "MatchingArt.GetMatchingArt" && nth > 1) ? 0 : kHostCantErr;
            EXPECT_EQ(findartbounds(&art), expected);
            EXPECT_EQ(p.host.alerts,
                      expected ? std::vector<std::string>{"Problem with findartbounds()"} : std::vector<std::string>{});
            EXPECT_EQ(p.host.memory.live_handles(), 0u);
        }
    }
}

} // namespace
