// Cut marks: the six centered ticks, the ticks at the edges of every copy,
// their style, and where they stop.
#include <algorithm>

#include "marks/cut_marks.h"
#include "tests/marks/marks_fixture.h"

using marks_testing::kRegistrationMessage;
using marks_testing::MarksHost;
using marks_testing::MarksTest;
using simhost::Art;
using testing_support::outline_box;
using testing_support::same_color;

namespace {

// Tick length, weight and offset.
constexpr HostReal CW = 12, CT = 0.6f, CO = 4;

// A tick as the box of its two ends.
struct Tick {
    HostReal left, top, right, bottom;
    // Compares the four values exactly, with no tolerance. That works because the test coordinates
    // are whole or half numbers, which floating point stores without rounding.
    bool operator==(const Tick&) const = default;
};
Tick tick_of(const Art& path)
{
    const HostRect box = outline_box(path);
    return {box.left, box.top, box.right, box.bottom};
}
// Keeps the paths in the order paths() lists them, so comparing the result with an expected vector
// checks order as well as place. The checks inside are non-fatal, and a malformed tick is still
// added.
std::vector<Tick> ticks(MarksHost& host)
{
    std::vector<Tick> out;
    for (Art* path : host.paths()) {
        // A tick begins as a four-anchor rectangle and loses two anchors, so a count of two shows
        // that both deletions took place.
        EXPECT_EQ(path->segments.size(), 2u);
        EXPECT_TRUE(path->closed);
        out.push_back(tick_of(*path));
    }
    return out;
}
// The near end stands CO outside the edge and the far end CW further out. For an edge at -5 the
// tick runs from -21 to -9.
Tick left_tick(HostReal left, HostReal y) { return {left - CO - CW, y, left - CO, y}; }
Tick right_tick(HostReal right, HostReal y) { return {right + CO, y, right + CO + CW, y}; }
// Vertical positions grow upward, so the near end is the top: for a bottom of 0 the tick runs from
// -4 down to -16.
Tick tick_below(HostReal bottom, HostReal x) { return {x, bottom - CO, x, bottom - CO - CW}; }
Tick tick_above(HostReal top, HostReal x) { return {x, top + CO + CW, x, top + CO}; }

std::ostream& operator<<(std::ostream& os, const Tick& t)
{
    return os << "(" << t.left << ", " << t.top << ", " << t.right << ", " << t.bottom << ")";
}

struct CenteredCase {
    const char* name;
    HostReal gV, top, bottom;
};
const CenteredCase kCentered[] = {
    {"row gap 10", 10, 210, 0},
    {"one row, no gap: on the edge lines", 0, 100, 0},
};

TEST(CutMarks, CenteredAreSixSideTicksAtThreeHeights)
{
    for (const CenteredCase& c : kCentered) {
        SCOPED_TRACE(c.name);
        MarksHost host;
        const HostReal left = -5, right = 320;
        draw_cut_marks_centered(c.gV, c.top, left, c.bottom, right, CW, CT, CO);
        // The outer heights lie half a gap beyond the box and the third lies midway. A gap of 10
        // around 0 to 210 gives -5, 215 and 105; no gap around 0 to 100 gives 0, 100 and 50.
        const HostReal low = c.bottom - c.gV / 2, high = c.top + c.gV / 2, middle = (c.bottom + c.top) / 2;
        const std::vector<Tick> expected = {left_tick(left, low),     right_tick(right, low),
                                            left_tick(left, high),    right_tick(right, high),
                                            left_tick(left, middle),  right_tick(right, middle)};
        EXPECT_EQ(ticks(host), expected);
        EXPECT_EQ(host.host.journal.count("PathStyle.GetPathStyle"), 1u) << "the first tick's style serves all six";
    }
}

TEST(CutMarks, TicksAreStrokedInTheRegistrationColorAtTheirWeight)
{
    MarksHost host;
    host.document().shape_style.stroke.join = 2;
    draw_cut_marks_edges(2, 10, 100, 2, 10, 100, 210, 0, 0, 210, CW, CT, CO);
    for (Art* path : host.paths()) {
        EXPECT_FALSE(path->style->fill_paint);
        EXPECT_TRUE(path->style->stroke_paint);
        EXPECT_TRUE(same_color(path->style->stroke.color, host.registration()));
        EXPECT_TRUE(same_color(path->style->fill.color, host.registration()));
        EXPECT_EQ(path->style->stroke.width, CT);
        EXPECT_FALSE(path->style->clip);
        EXPECT_EQ(path->style->stroke.join, 2) << "the host's own join";
    }
}

struct EdgesCount {
    int32_t nV, nH;
    std::size_t ticks;
};
// Each row and each column adds four ticks, so 3 and 2 give 12 + 8 = 20. Zero and negative counts
// add none.
const EdgesCount kEdgeCounts[] = {{1, 1, 8}, {3, 2, 20}, {0, 2, 8}, {2, 0, 8}, {0, 0, 0}, {-1, -3, 0}};

TEST(CutMarks, EdgesGiveFourTicksPerRowAndPerColumn)
{
    for (const EdgesCount& c : kEdgeCounts) {
        SCOPED_TRACE(testing::Message() << c.nV << " rows, " << c.nH << " columns");
        MarksHost host;
        draw_cut_marks_edges(c.nV, 10, 100, c.nH, 10, 100, 0, 0, 0, 0, CW, CT, CO);
        EXPECT_EQ(host.paths().size(), c.ticks);
        // The clamping comes before the cast, since a negative sum would turn into a huge unsigned
        // count. For 3 rows and 2 columns this expects 5 reads for 20 ticks.
        EXPECT_EQ(host.host.journal.count("PathStyle.GetPathStyle"),
                  static_cast<std::size_t>(std::max(c.nV, 0) + std::max(c.nH, 0)))
            << "each row's and each column's first tick reads the host's style";
        EXPECT_TRUE(host.host.alerts.empty());
    }
}

TEST(CutMarks, EdgesMarkEveryCopysEdgesInRowThenColumnOrder)
{
    MarksHost host;
    // Two rows of height 100 with a gap of 10, three columns of width 50
    // with a gap of 5: the box from (0, 0) to (160, 210).
    const HostReal top = 210, left = 0, bottom = 0, right = 160;
    draw_cut_marks_edges(2, 10, 100, 3, 5, 50, top, left, bottom, right, CW, CT, CO);
    std::vector<Tick> expected;
    // A row starts one height plus one gap above the last: 0, then 100 + 10 = 110. Each row gives
    // its lower edge first, and each edge its left tick before its right one.
    for (HostReal y : {0.0f, 110.0f}) {
        for (HostReal edge : {y, y + 100}) {
            expected.push_back(left_tick(left, edge));
            expected.push_back(right_tick(right, edge));
        }
    }
    for (HostReal x : {0.0f, 55.0f, 110.0f}) {
        for (HostReal edge : {x, x + 50}) {
            expected.push_back(tick_below(bottom, edge));
            expected.push_back(tick_above(top, edge));
        }
    }
    EXPECT_EQ(ticks(host), expected);
}

TEST(CutMarks, CoincidingTicksOfNeighbouringRowsAreBothDrawn)
{
    MarksHost host;
    // With no gap, the first row's upper edge and the second row's lower edge both lie at 100.
    // Zero columns leave just the side ticks, 4 * 2 = 8.
    draw_cut_marks_edges(2, 0, 100, 0, 0, 100, 200, 0, 0, 100, CW, CT, CO);
    const auto all = ticks(host);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(std::count(all.begin(), all.end(), left_tick(0, 100)), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), right_tick(100, 100)), 2);
}

TEST(CutMarks, NoOffsetPutsTheNearEndsOnTheEdgeLines)
{
    MarksHost host;
    draw_cut_marks_edges(1, 0, 100, 1, 0, 50, 100, 0, 0, 50, CW, CT, 0);
    for (const Tick& t : ticks(host)) {
        // A side tick is flat, while an upright one spans CW between top and bottom, so this tells
        // them apart even with no offset.
        const bool side = t.top == t.bottom;
        if (side)
            EXPECT_TRUE(t.right == 0 || t.left == 50) << t;
        else
            EXPECT_TRUE(t.bottom == 100 || t.top == 0) << t;
    }
}

TEST(CutMarks, PositionOneIsCenteredAndAnyOtherIsEdges)
{
    const struct {
        int32_t position;
        std::size_t ticks;
    } cases[] = {{1, 6}, {2, 4 * 3 + 4 * 2}, {7, 4 * 3 + 4 * 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        MarksHost host;
        draw_cut_marks(3, 10, 100, 2, 10, 100, 320, 0, 0, 210, CW, CT, CO, c.position);
        EXPECT_EQ(host.paths().size(), c.ticks);
    }
}

TEST(CutMarks, UnreadableRegistrationDrawsNoTick)
{
    for (int32_t position : {1, 2}) {
        MarksHost host;
        host.make_registration_unreadable();
        draw_cut_marks(2, 10, 100, 2, 10, 100, 210, 0, 0, 210, CW, CT, CO, position);
        EXPECT_TRUE(host.paths().empty());
        EXPECT_EQ(host.host.alerts, std::vector<std::string>{kRegistrationMessage});
    }
}

TEST(CutMarks, AFailedTickEndsTheRoutineAndKeepsWhatWasDrawn)
{
    // The third rectangle failing leaves two finished ticks. The fifth style write fails after its
    // rectangle exists, leaving 4 + 1. The second style read belongs to the second row's first
    // tick, which is the fifth tick drawn, so it leaves 5 as well.
    const struct {
        const char* op;
        int nth;
        std::size_t left; // whole ticks, and a rectangle whose style failed
    } cases[] = {{"ShapeConstruction.NewRect", 3, 2}, {"PathStyle.SetPathStyle", 5, 5}, {"PathStyle.GetPathStyle", 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        MarksHost host;
        host.host.faults.fail(c.op, c.nth, kHostCantErr);
        draw_cut_marks_edges(2, 10, 100, 2, 10, 100, 210, 0, 0, 210, CW, CT, CO);
        EXPECT_EQ(host.paths().size(), c.left);
        EXPECT_TRUE(host.host.alerts.empty());
    }
}

TEST(CutMarks, AFailedDeletionLeavesTheTickAndGoesOn)
{
    MarksHost host;
    // The tick hit by this fault keeps three anchors, so the test counts paths directly; ticks()
    // would report that one as malformed.
    host.host.faults.fail("Path.DeletePathSegments", 1, kHostCantErr);
    draw_cut_marks_centered(10, 210, 0, 0, 210, CW, CT, CO);
    EXPECT_EQ(host.paths().size(), 6u);
    EXPECT_TRUE(host.host.alerts.empty());
}

} // namespace
