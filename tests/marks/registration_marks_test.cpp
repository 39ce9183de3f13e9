// Registration marks: the inset, offset and centered targets, their styles
// and stacking, and what stays when the registration swatch is unreadable.
#include "marks/registration_marks.h"
#include "simhost/document/new_art.h"
#include "tests/marks/marks_fixture.h"

using marks_testing::expect_box;
using marks_testing::expect_line;
using marks_testing::kRegistrationMessage;
using marks_testing::MarksTest;
using simhost::Art;
using testing_support::outline_box;
using testing_support::same_color;
using testing_support::white;

namespace {

constexpr HostReal S = 9, h = 100, v = 50, weight = 0.3f;

struct RegMarks : MarksTest {
    // The host's stroke width, distinct from every mark's own.
    RegMarks() { document().shape_style.stroke.width = 2.75f; }

    // The stroke colour is turned white even though the stroke is not painted, while the stroke
    // width is left unwritten.
    void expect_knockout(const Art& square)
    {
        EXPECT_TRUE(square.style->fill_paint);
        EXPECT_FALSE(square.style->stroke_paint);
        EXPECT_TRUE(same_color(square.style->fill.color, white()));
        EXPECT_TRUE(same_color(square.style->stroke.color, white()));
        EXPECT_EQ(square.style->stroke.width, 2.75f) << "the host's width";
        EXPECT_FALSE(square.style->clip);
    }
    // The fill colour is checked too, because it is set along with the stroke's although the fill
    // is off.
    void expect_stroke(const Art& path)
    {
        EXPECT_FALSE(path.style->fill_paint);
        EXPECT_TRUE(path.style->stroke_paint);
        EXPECT_TRUE(same_color(path.style->fill.color, registration()));
        EXPECT_TRUE(same_color(path.style->stroke.color, registration()));
        EXPECT_EQ(path.style->stroke.width, weight);
        EXPECT_FALSE(path.style->clip);
    }
    // Painted both ways. The centered target's cross has this style, whereas the inset target's
    // cross is only stroked.
    void expect_solid(const Art& path)
    {
        EXPECT_TRUE(path.style->fill_paint);
        EXPECT_TRUE(path.style->stroke_paint);
        EXPECT_TRUE(same_color(path.style->stroke.color, registration()));
        EXPECT_EQ(path.style->stroke.width, weight);
    }
};

// The inset target on each side of a bar whose inner edge is at h = 100.
// Left and right are mirror images about h.
struct Side {
    const char* name;
    // The sign that mirrors a mark about h. With S at 9, the point one S out lies at 91 for -1 and
    // at 109 for +1.
    HostReal d;
};
const Side kSides[] = {{"left", -1}, {"right", +1}};

// The h of the point at distance x·S from the inner edge on side d.
HostReal out(HostReal d, HostReal x) { return h + d * x * S; }

TEST_F(RegMarks, InsetTargetIsASquareACircleAndACrossCentredInTheBar)
{
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        marks_testing::MarksHost fresh;
        fresh.document().shape_style.stroke.width = 2.75f;
        draw_reg_mark_inset(S, h, v, weight, side.d);
        const auto made = fresh.objects();
        ASSERT_EQ(made.size(), 4u);
        const HostReal d = side.d;

        const HostRect square = outline_box(*made[0]);
        // The square runs from 0.09 to 0.91 of S: 100.81 to 108.19 on the right, 91.81 to 99.19 on
        // the left. min and max put the ends in order, because a negative d swaps them.
        expect_box(square, std::min(out(d, 0.09f), out(d, 0.91f)), v + 3.69f, std::max(out(d, 0.09f), out(d, 0.91f)),
                   v - 3.69f);
        EXPECT_NEAR(square.right - square.left, 7.38f, 1e-4);
        EXPECT_NEAR(square.top - square.bottom, 7.38f, 1e-4);
        EXPECT_NEAR(std::min(std::abs(square.left - h), std::abs(square.right - h)), 0.81f, 1e-4)
            << "a strip of the bar beside the square";

        const HostRect circle = outline_box(*made[1]);
        ASSERT_EQ(made[1]->segments.size(), 4u);
        EXPECT_FALSE(made[1]->segments[0].corner) << "an oval";
        // The diameter is 0.62 of S, and the centre lies half of S out from h, at 104.5 or 95.5.
        EXPECT_NEAR(circle.right - circle.left, 5.58f, 1e-4);
        EXPECT_NEAR(circle.top - circle.bottom, 5.58f, 1e-4);
        EXPECT_NEAR((circle.left + circle.right) / 2, out(d, 0.5f), 1e-4);
        EXPECT_NEAR((circle.top + circle.bottom) / 2, v, 1e-4);

        expect_line(*made[2], {h, v}, {out(d, 1), v});
        expect_line(*made[3], {out(d, 0.5f), v - S / 2}, {out(d, 0.5f), v + S / 2});
    }
}

TEST_F(RegMarks, InsetTargetsOfBothSidesAreMirrorImages)
{
    draw_reg_mark_inset(S, h, v, weight, -1);
    draw_reg_mark_inset(S, h, v, weight, +1);
    const auto made = objects();
    ASSERT_EQ(made.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        // The first call's shapes are 0 to 3 and the second's 4 to 7, in the same drawing order,
        // so i and i + 4 form a pair.
        const HostRect left = outline_box(*made[i]), right = outline_box(*made[i + 4]);
        // Mirroring swaps the sides, so the left edge of one shape answers to the right edge of
        // its partner.
        EXPECT_NEAR(h - left.left, right.right - h, 1e-4) << i;
        EXPECT_NEAR(h - left.right, right.left - h, 1e-4) << i;
        EXPECT_EQ(left.top, right.top);
        EXPECT_EQ(left.bottom, right.bottom);
    }
}

TEST_F(RegMarks, InsetTargetStylesAndStackingSquareBelowCircleBelowCross)
{
    Art* bar = nullptr;
    ASSERT_EQ(simhost::new_art(document(), kHostPathArt, kHostPlaceAboveAll, nullptr, &bar), kHostNoErr);
    draw_reg_mark_inset(S, h, v, weight, +1);
    const auto made = objects();
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[0], bar) << "the target lies above what was drawn before";
    expect_knockout(*made[1]);
    for (int i = 2; i < 5; ++i) expect_stroke(*made[i]);

    // Each shape is moved to the top once styled.
    const std::vector<std::string> expected = {
        "ShapeConstruction.NewRect", "PathStyle.GetPathStyle",  "PathStyle.SetPathStyle",
        "Art.ReorderArt",            "SwatchList.GetSwatchList", "SwatchList.GetNthSwatch",
        "SwatchList.GetSwatchColor", "ShapeConstruction.NewOval", "PathStyle.GetPathStyle",
        "PathStyle.SetPathStyle",    "Art.ReorderArt",            "ShapeConstruction.NewRect",
        "PathStyle.SetPathStyle",    "Path.DeletePathSegments",   "Path.DeletePathSegments",
        "Art.ReorderArt",            "ShapeConstruction.NewRect", "PathStyle.SetPathStyle",
        "Path.DeletePathSegments",   "Path.DeletePathSegments",   "Art.ReorderArt"};
    // The white square needs no swatch, so it is finished before the registration colour is read.
    // The circle reads the host's style afresh and the two cross lines do not, which is why just
    // two GetPathStyle calls appear.
    EXPECT_EQ(calls({"ShapeConstruction.", "PathStyle.", "Path.", "Art.", "SwatchList."}), expected);
}

TEST_F(RegMarks, OffsetTargetIsAStubFromTheOuterEdgeEndingInACrossBar)
{
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        marks_testing::MarksHost fresh;
        draw_reg_mark_offset(S, h, v, weight, side.d);
        const auto made = fresh.objects();
        ASSERT_EQ(made.size(), 2u);
        // The stub covers the second S out from h, 109 to 118 on the right or 91 to 82 on the
        // left, and so starts where the inset target would end.
        expect_line(*made[0], {out(side.d, 1), v}, {out(side.d, 2), v});
        expect_line(*made[1], {out(side.d, 2), v - S / 2}, {out(side.d, 2), v + S / 2});
        EXPECT_EQ(fresh.host.journal.count("Art.ReorderArt"), 0u) << "left where the host put them";
        EXPECT_EQ(fresh.host.journal.count("PathStyle.GetPathStyle"), 1u) << "the stub's style serves both";
    }
}

TEST_F(RegMarks, OffsetTargetIsStroked)
{
    draw_reg_mark_offset(S, h, v, weight, -1);
    for (Art* path : objects()) expect_stroke(*path);
}

TEST_F(RegMarks, DrawRegMarkChoosesInsetOrOffset)
{
    draw_reg_mark(S, h, v, weight, -1, true);
    EXPECT_EQ(objects().size(), 4u);
    EXPECT_EQ(host.journal.count("ShapeConstruction.NewOval"), 1u);
    draw_reg_mark(S, h, v, weight, -1, false);
    // The count adds up on one host: 4 inset shapes plus 2 offset ones. The oval count staying at
    // 1 shows that the second call drew no circle.
    EXPECT_EQ(objects().size(), 6u);
    EXPECT_EQ(host.journal.count("ShapeConstruction.NewOval"), 1u);
}

TEST_F(RegMarks, CenteredTargetIsTheInsetTargetAboutThePoint)
{
    draw_reg_mark_centered(S, h, v, weight);
    const auto made = objects();
    ASSERT_EQ(made.size(), 4u);
    // The half sizes are 0.41 and 0.31 of S, 3.69 here and 2.79 for the circle, which are half of
    // the inset target's 7.38 and 5.58.
    expect_box(outline_box(*made[0]), h - 3.69f, v + 3.69f, h + 3.69f, v - 3.69f);
    expect_knockout(*made[0]);
    expect_box(outline_box(*made[1]), h - 2.79f, v + 2.79f, h + 2.79f, v - 2.79f);
    expect_stroke(*made[1]);
    expect_line(*made[2], {h - S / 2, v}, {h + S / 2, v});
    expect_line(*made[3], {h, v - S / 2}, {h, v + S / 2});
    expect_solid(*made[2]);
    expect_solid(*made[3]);
}

TEST_F(RegMarks, UnreadableRegistrationLeavesOnlyTheWhiteSquare)
{
    struct Case {
        const char* name;
        // A lambda without captures converts to this pointer; S, h, v and weight are namespace
        // constants and need no capture. The call acts on whichever host is current.
        void (*draw)();
        std::size_t left;
    };
    // The inset and centered targets place their white square before reading the swatch, so that
    // one shape stays. The offset target has no square and stops with nothing drawn.
    const Case cases[] = {
        {"inset", [] { draw_reg_mark_inset(S, h, v, weight, -1); }, 1},
        {"centered", [] { draw_reg_mark_centered(S, h, v, weight); }, 1},
        {"offset", [] { draw_reg_mark_offset(S, h, v, weight, +1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marks_testing::MarksHost fresh;
        fresh.make_registration_unreadable();
        c.draw();
        const auto made = fresh.objects();
        ASSERT_EQ(made.size(), c.left);
        if (c.left) {
            EXPECT_TRUE(made[0]->style->fill_paint);
            EXPECT_TRUE(same_color(made[0]->style->fill.color, white()));
        }
        EXPECT_EQ(fresh.host.alerts, std::vector<std::string>{kRegistrationMessage});
    }
}

// A host failure midway ends the mark silently; what was drawn stays.
struct MidwayFault {
    const char* op;
    int nth;
    std::size_t left;
};
// A shape counts as soon as it is created, even if its style or move then fails. The second
// SetPathStyle is the circle's, leaving the square and an unstyled circle. The second NewRect
// would start the first cross line, so 2 remain; the third ReorderArt moves that line, so 3
// remain.
const MidwayFault kInsetFaults[] = {
    {"ShapeConstruction.NewRect", 1, 0}, {"PathStyle.GetPathStyle", 1, 1}, {"Art.ReorderArt", 1, 1},
    {"ShapeConstruction.NewOval", 1, 1}, {"PathStyle.SetPathStyle", 2, 2}, {"ShapeConstruction.NewRect", 2, 2},
    {"Art.ReorderArt", 3, 3},
};

TEST_F(RegMarks, AFailureMidwayEndsTheInsetTargetSilently)
{
    for (const MidwayFault& f : kInsetFaults) {
        SCOPED_TRACE(testing::Message() << f.op << " #" << f.nth);
        marks_testing::MarksHost fresh;
        fresh.host.faults.fail(f.op, f.nth, kHostCantErr);
        draw_reg_mark_inset(S, h, v, weight, -1);
        EXPECT_EQ(fresh.objects().size(), f.left);
        EXPECT_TRUE(fresh.host.alerts.empty());
    }
}

TEST_F(RegMarks, AFailedDeletionStillFinishesTheTarget)
{
    // Both cross lines keep all four anchors of their flattened rectangles, yet the routine goes
    // on and the target still has its four shapes.
    host.faults.fail_always("Path.DeletePathSegments", kHostCantErr);
    draw_reg_mark_inset(S, h, v, weight, -1);
    EXPECT_EQ(objects().size(), 4u);
    EXPECT_TRUE(host.alerts.empty());
}

} // namespace
