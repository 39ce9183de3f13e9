// draw_object and the ruled line: the paths they make, their styles, where
// they land and how they fail.
#include <cstring>

#include "marks/mark_primitive.h"
#include "marks/ruled_line.h"
#include "simhost/document/new_art.h"
#include "tests/marks/marks_fixture.h"

using marks_testing::At;
using marks_testing::expect_at;
using marks_testing::kDrawObjectMessage;
using marks_testing::kRegistrationMessage;
using marks_testing::MarksTest;
using simhost::Art;
using testing_support::same_color;
using testing_support::white;

namespace {

struct DrawObject : MarksTest {
    // Zeroed, so the handles and corner flags start unset and draw_object has to supply them. The
    // anchors run clockwise from the top left.
    HostPathSegment square[4] = {};
    DrawObject()
    {
        square[0].p = {0, 10};
        square[1].p = {10, 10};
        square[2].p = {10, 0};
        square[3].p = {0, 0};
    }
    Art* existing()
    {
        Art* art = nullptr;
        EXPECT_EQ(simhost::new_art(document(), kHostPathArt, kHostPlaceAboveAll, nullptr, &art), kHostNoErr);
        return art;
    }
};

TEST_F(DrawObject, MakesAClosedStraightSidedPathInTheSolidStyle)
{
    for (HostBool white_flag : {false, true}) {
        SCOPED_TRACE(white_flag ? "white" : "registration");
        HostArtRef ref = nullptr;
        draw_object(square, 4, 1.25f, nullptr, &ref, white_flag);
        ASSERT_NE(ref, nullptr);
        // The handle is the address of the simulated Art, which is what makes this cast valid
        // here.
        const Art& path = *reinterpret_cast<Art*>(ref);
        ASSERT_EQ(path.segments.size(), 4u);
        EXPECT_TRUE(path.closed);
        const At corners[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            expect_at(path.segments[i], corners[i]);
            EXPECT_TRUE(path.segments[i].corner);
            // Both handles lying on the anchor is what makes the sides straight. The bytes are
            // compared, so no tolerance applies.
            EXPECT_EQ(std::memcmp(&path.segments[i].in, &path.segments[i].p, sizeof(HostPoint)), 0);
            EXPECT_EQ(std::memcmp(&path.segments[i].out, &path.segments[i].p, sizeof(HostPoint)), 0);
        }
        const HostColor color = white_flag ? white() : registration();
        EXPECT_TRUE(path.style->fill_paint);
        EXPECT_TRUE(path.style->stroke_paint);
        EXPECT_TRUE(same_color(path.style->fill.color, color));
        EXPECT_TRUE(same_color(path.style->stroke.color, color));
        EXPECT_EQ(path.style->stroke.width, 1.25f);
        EXPECT_FALSE(path.style->clip);
        // What the mark does not own keeps the host's value.
        const HostPathStyle host_style = document().make(kHostPathArt).style;
        EXPECT_EQ(path.style->stroke.miter_limit, host_style.stroke.miter_limit);
        EXPECT_EQ(path.style->resolution, host_style.resolution);
    }
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(DrawObject, CallsTheHostInItsOrder)
{
    HostArtRef ref = nullptr;
    draw_object(square, 4, 1, nullptr, &ref, false);
    // The swatch is read before any art is made, so an unreadable one leaves nothing behind. The
    // style comes last, so a style failure leaves a complete outline in the host's own style.
    const std::vector<std::string> expected = {
        "SwatchList.GetSwatchList", "SwatchList.GetNthSwatch", "SwatchList.GetSwatchColor",
        "Art.NewArt",               "Path.SetPathSegmentCount", "Path.SetPathSegments",
        "Path.SetPathClosed",       "PathStyle.GetPathStyle",   "PathStyle.SetPathStyle"};
    EXPECT_EQ(calls({"SwatchList.", "Art.", "Path.", "PathStyle."}), expected);
    // Index 3 is Art.NewArt because the journal is cleared when the host is set up and the three
    // swatch calls come first.
    EXPECT_EQ(host.journal.entries()[3].args, "2, 5, null") << "a path above all art";
}

TEST_F(DrawObject, LandsOnTopOfTheLayerOrOnTopOfTheGroupGiven)
{
    Art* below = existing();
    Art* group = nullptr;
    ASSERT_EQ(simhost::new_art(document(), kHostGroupArt, kHostPlaceAboveAll, nullptr, &group), kHostNoErr);
    Art* member = nullptr;
    ASSERT_EQ(simhost::new_art(document(), kHostPathArt, kHostPlaceInsideOnTop, group, &member), kHostNoErr);
    Art* above = existing();

    HostArtRef in_group = nullptr, on_top = nullptr;
    // A given group takes the new path above its present members. The null in the next call puts
    // the path above everything on the layer instead.
    draw_object(square, 4, 1, reinterpret_cast<HostArtRef>(group), &in_group, false);
    draw_object(square, 2, 1, nullptr, &on_top, false);

    EXPECT_EQ(testing_support::members(*group), (std::vector<Art*>{member, reinterpret_cast<Art*>(in_group)}));
    // The layer's own objects are listed from bottom to top. The path drawn into the group is not
    // among them, since it is a member of the group.
    EXPECT_EQ(objects(), (std::vector<Art*>{below, group, above, reinterpret_cast<Art*>(on_top)}));
}

TEST_F(DrawObject, TwoAnchorsMakeAClosedLine)
{
    HostArtRef ref = nullptr;
    draw_object(square, 2, 0.5f, nullptr, &ref, false);
    // Only the first two anchors of square are used. expect_line also requires a closed path and
    // accepts the ends in either order.
    marks_testing::expect_line(*reinterpret_cast<Art*>(ref), {0, 10}, {10, 10});
}

TEST_F(DrawObject, AnUnreadableRegistrationSwatchStopsEvenAWhitePath)
{
    make_registration_unreadable();
    for (HostBool white_flag : {false, true}) {
        // Starts as a non-null dummy, so the null check below shows that draw_object clears the
        // result itself when it fails.
        HostArtRef ref = reinterpret_cast<HostArtRef>(this);
        draw_object(square, 4, 1, nullptr, &ref, white_flag);
        EXPECT_EQ(ref, nullptr);
    }
    EXPECT_TRUE(paths().empty());
    EXPECT_EQ(host.alerts, (std::vector<std::string>{kRegistrationMessage, kRegistrationMessage}));
    // The registration swatch is read even when white is asked for, and a failure there comes
    // before any path is made.
    EXPECT_EQ(host.journal.count("Art.NewArt"), 0u);
}

// Each failure of making the path or its outline: the message, and the path
// as the host left it.
struct OutlineFault {
    const char* op;
    std::size_t paths_left;
};
// Only a failed NewArt leaves no path. After it the path exists, and a later step that fails does
// not remove it.
const OutlineFault kOutlineFaults[] = {
    {"Art.NewArt", 0},
    {"Path.SetPathSegmentCount", 1},
    {"Path.SetPathSegments", 1},
    {"Path.SetPathClosed", 1},
};

TEST_F(DrawObject, AFailedOutlineIsReported)
{
    for (const OutlineFault& fault : kOutlineFaults) {
        SCOPED_TRACE(fault.op);
        // The new host becomes the current one, so draw_object works on it and not on the
        // fixture's. Each pass thus starts with no faults or alerts.
        marks_testing::MarksHost fresh;
        fresh.host.faults.fail(fault.op, 1, kHostCantErr);
        HostPathSegment points[2] = {};
        HostArtRef ref = nullptr;
        draw_object(points, 2, 1, nullptr, &ref, false);
        EXPECT_EQ(fresh.paths().size(), fault.paths_left);
        EXPECT_EQ(fresh.host.alerts, std::vector<std::string>{kDrawObjectMessage});
        // An incomplete outline ends the routine before any styling.
        EXPECT_EQ(fresh.host.journal.count("PathStyle.SetPathStyle"), 0u);
    }
}

TEST_F(DrawObject, ALockedLayerTakesNoPath)
{
    document().current_layer().locked = true;
    HostArtRef ref = nullptr;
    draw_object(square, 4, 1, nullptr, &ref, false);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(host.alerts, std::vector<std::string>{kDrawObjectMessage});
}

TEST_F(DrawObject, AFailedStyleIsSilentAndLeavesThePath)
{
    for (const char* op : {"PathStyle.GetPathStyle", "PathStyle.SetPathStyle"}) {
        SCOPED_TRACE(op);
        marks_testing::MarksHost fresh;
        fresh.host.faults.fail(op, 1, kHostCantErr);
        HostArtRef ref = nullptr;
        draw_object(square, 4, 3, nullptr, &ref, false);
        ASSERT_EQ(fresh.paths().size(), 1u);
        // The mark's own style would paint the fill, so an unset flag shows that this style never
        // reached the path.
        EXPECT_FALSE(fresh.paths()[0]->style->fill_paint) << "the host's style stays";
        EXPECT_TRUE(fresh.host.alerts.empty());
    }
}

// ---- Ruled lines -------------------------------------------------------------

struct RuledCase {
    const char* name;
    HostReal top, left, bottom, right;
    // The left or lower end is listed first. expect_line accepts either direction, so the table
    // does not fix which anchor comes first.
    At a, b;
};
const RuledCase kRuledLines[] = {
    {"horizontal", 5, 10, 5, 40, {10, 5}, {40, 5}},
    {"horizontal, right to left", 5, 40, 5, 10, {10, 5}, {40, 5}},
    {"vertical", 30, 7, 2, 7, {7, 2}, {7, 30}},
    {"vertical, bottom first", 2, 7, 30, 7, {7, 2}, {7, 30}},
};

TEST_F(MarksTest, RuledLineRunsBetweenTheEdgesWhicheverIsLarger)
{
    for (const RuledCase& c : kRuledLines) {
        SCOPED_TRACE(c.name);
        HostPathStyle style{};
        HostArtRef ref = nullptr;
        const HostColor color = registration();
        // The non-null colour makes this a first line: the host's style is read into the zeroed
        // record, then the colour and the width of 0.75 are applied.
        ASSERT_EQ(draw_ruled_line(c.top, c.left, c.bottom, c.right, &style, &color, 0.75f, &ref), kHostNoErr);
        const Art& line = *reinterpret_cast<Art*>(ref);
        marks_testing::expect_line(line, c.a, c.b);
        EXPECT_FALSE(line.style->fill_paint);
        EXPECT_TRUE(line.style->stroke_paint);
        EXPECT_TRUE(same_color(line.style->stroke.color, color));
        EXPECT_EQ(line.style->stroke.width, 0.75f);
    }
}

TEST_F(MarksTest, RuledLineReadsTheHostStyleOnlyWhenItIsTheFirst)
{
    document().shape_style.stroke.dash = {2, 0, {1, 1}};
    document().shape_style.stroke.cap = 1;
    HostPathStyle style{};
    const HostColor color = registration();
    HostArtRef first = nullptr, second = nullptr;
    ASSERT_EQ(draw_ruled_line(0, 0, 0, 10, &style, &color, 2, &first), kHostNoErr);
    style.stroke.width = 4; // what the next line is given, unchanged
    // Changed between the two calls, so that a second read of the host's style would show up as
    // cap 2.
    document().shape_style.stroke.cap = 2;
    // A null colour makes the call use the record as it stands: the width of 99 is ignored and the
    // 4 set above is drawn.
    ASSERT_EQ(draw_ruled_line(5, 0, 5, 10, &style, nullptr, 99, &second), kHostNoErr);

    const Art& a = *reinterpret_cast<Art*>(first);
    const Art& b = *reinterpret_cast<Art*>(second);
    EXPECT_EQ(a.style->stroke.dash.count, 2) << "the host's dash kept";
    EXPECT_EQ(a.style->stroke.cap, 1);
    EXPECT_EQ(b.style->stroke.width, 4);
    EXPECT_EQ(b.style->stroke.cap, 1) << "the record, not the host's new style";
    const std::vector<std::string> expected = {
        "ShapeConstruction.NewRect", "PathStyle.GetPathStyle", "PathStyle.SetPathStyle",
        "Path.DeletePathSegments",   "Path.DeletePathSegments", "ShapeConstruction.NewRect",
        "PathStyle.SetPathStyle",    "Path.DeletePathSegments", "Path.DeletePathSegments"};
    EXPECT_EQ(calls({"ShapeConstruction.", "PathStyle.", "Path."}), expected);
    // Cutting at the first comma leaves out the path argument. Segment 2 is deleted before segment
    // 0, so the first deletion does not shift the index of the second. Corners 1 and 3 remain,
    // which are opposite corners of the flattened rectangle and therefore the two ends of the
    // line.
    EXPECT_EQ(host.journal.entries()[3].args.substr(host.journal.entries()[3].args.find(',')), ", 2, 1");
    EXPECT_EQ(host.journal.entries()[4].args.substr(host.journal.entries()[4].args.find(',')), ", 0, 1");
}

TEST_F(MarksTest, RuledLineIgnoresAFailedDeletionButNotAFailedStyle)
{
    HostPathStyle style{};
    const HostColor color = registration();
    HostArtRef ref = nullptr;
    host.faults.fail("Path.DeletePathSegments", 1, kHostCantErr);
    EXPECT_EQ(draw_ruled_line(0, 0, 0, 10, &style, &color, 1, &ref), kHostNoErr);
    EXPECT_EQ(reinterpret_cast<Art*>(ref)->segments.size(), 3u) << "only the second deletion happened";

    // SetPathStyle already ran for the line above, so the 1 counts from the moment the fault is
    // set.
    host.faults.fail("PathStyle.SetPathStyle", 1, kHostCantErr);
    EXPECT_EQ(draw_ruled_line(0, 0, 0, 10, &style, &color, 1, &ref), kHostCantErr);
    EXPECT_EQ(reinterpret_cast<Art*>(ref)->segments.size(), 4u) << "the rectangle stays as it was";

    host.faults.fail("ShapeConstruction.NewRect", 1, kHostOutOfMemoryErr);
    EXPECT_EQ(draw_ruled_line(0, 0, 0, 10, &style, &color, 1, &ref), kHostOutOfMemoryErr);
    // ref still held the previous path before this call, so null shows that a failed creation
    // clears it.
    EXPECT_EQ(ref, nullptr);
    // The error goes back to the caller and no message is shown.
    EXPECT_TRUE(host.alerts.empty());
}

} // namespace
