// Bounds as the host measures them: both options, true curve extents,
// containers, and the objects that hold other art.
#include <gtest/gtest.h>

#include "simhost/document/geometry.h"
#include "simhost/document/placed_data.h"
#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace fx = simhost::fixtures;
using simhost::Art;

namespace {

// Heights grow upwards, so top is the larger of the two vertical values. The tolerance allows for
// rounding in single precision.
void expect_rect(const HostRect& r, HostReal left, HostReal top, HostReal right, HostReal bottom, float tol = 1e-3f)
{
    EXPECT_NEAR(r.left, left, tol);
    EXPECT_NEAR(r.top, top, tol);
    EXPECT_NEAR(r.right, right, tol);
    EXPECT_NEAR(r.bottom, bottom, tol);
}

// Measures through the suite, as a plug-in does, with no matrix. The rectangle starts zeroed, and
// the error is handed out only to callers that pass a pointer for it.
HostRect suite_bounds(Art& art, int32_t options, HostErr* error = nullptr)
{
    HostRect r{};
    const HostErr e = simhost::art_suite()->GetArtTransformBounds(simhost::to_ref(&art), nullptr, options, &r);
    if (error) *error = e;
    return r;
}

TEST(Bounds, AStrokedRectangleUnderBothOptions)
{
    simhost::SimHost host;
    Art& rect = fx::add_rect(host.document(), {10, 50, 110, 20}, fx::stroked(4));
    expect_rect(suite_bounds(rect, kHostGeometricBounds), 10, 50, 110, 20);
    // Half of the stroke width of 4 lies outside the outline, so each edge moves out by 2: 10 to
    // 8, 50 to 52, 110 to 112 and 20 to 18. GetArtBounds, which takes no option, must agree with
    // this one.
    expect_rect(suite_bounds(rect, kHostVisibleBounds), 8, 52, 112, 18);
    HostRect plain{};
    ASSERT_EQ(simhost::art_suite()->GetArtBounds(simhost::to_ref(&rect), &plain), kHostNoErr);
    expect_rect(plain, 8, 52, 112, 18);
}

TEST(Bounds, AnUnstrokedRectangleIsTheSameUnderBothOptions)
{
    simhost::SimHost host;
    Art& rect = fx::add_rect(host.document(), {10, 50, 110, 20}, fx::filled());
    rect.style.edit().stroke.width = 10; // a width that is not painted does not count
    expect_rect(suite_bounds(rect, kHostGeometricBounds), 10, 50, 110, 20);
    // If the unpainted width of 10 counted, the left edge would be at 5.
    expect_rect(suite_bounds(rect, kHostVisibleBounds), 10, 50, 110, 20);
}

TEST(Bounds, ACurveGivesItsTrueExtentNotItsControlPoints)
{
    simhost::SimHost host;
    // From (0,0) to (100,0) with both control points at height 100: the curve
    // rises to 3/4 of that, 75, at t = 1/2.
    Art& curve = fx::add_curve(host.document(), {0, 0}, {0, 100}, {100, 100}, {100, 0}, fx::stroked(2));
    expect_rect(suite_bounds(curve, kHostGeometricBounds), 0, 75, 100, 0);
    // Half the stroke width of 2 is added to the true extent, so the top is 75 + 1 and not 100 +
    // 1.
    expect_rect(suite_bounds(curve, kHostVisibleBounds), -1, 76, 101, -1);
}

TEST(Bounds, ACurveThatOvershootsItsEndsSideways)
{
    simhost::SimHost host;
    // x(t) = 3(1-t)^2 t (-60) + 3(1-t) t^2 (160) + t^3 (100); its extremes lie
    // inside (0, 1) beyond both ends.
    Art& curve = fx::add_curve(host.document(), {0, 0}, {-60, 10}, {160, 10}, {100, 0});
    const HostRect r = fx::bounds(curve, kHostGeometricBounds);
    // The expected extremes come from sampling the formula at 100001 points, a way independent of
    // the host's own calculation. Starting from the end points 0 and 100 makes sure both count.
    double lo = 0, hi = 100;
    for (int i = 0; i <= 100000; ++i) {
        const double t = i / 100000.0, u = 1 - t;
        const double x = 3 * u * u * t * -60 + 3 * u * t * t * 160 + t * t * t * 100;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_NEAR(r.left, lo, 1e-3);
    EXPECT_NEAR(r.right, hi, 1e-3);
    // In height both control points are at 10 and both ends at 0, so the peak is 3/4 of 10.
    EXPECT_NEAR(r.top, 7.5, 1e-3);
    EXPECT_NEAR(r.bottom, 0, 1e-6);
    // The curve goes beyond its ends but never reaches its control points, so bounds taken from
    // those would fail here.
    EXPECT_GT(r.left, -60);
    EXPECT_LT(r.right, 160);
}

TEST(Bounds, AnOvalIsItsBox)
{
    simhost::SimHost host;
    Art& oval = fx::add_oval(host.document(), {0, 40, 80, 0});
    // The curves touch the box at their extremes, so measuring them gives back the rectangle the
    // oval was made from.
    expect_rect(fx::bounds(oval), 0, 40, 80, 0);
}

TEST(Bounds, AClosedPathCountsItsClosingCurve)
{
    simhost::SimHost host;
    Art& path = fx::add_polygon(host.document(), {{0, 0}, {10, 0}, {10, 10}}, true, fx::filled());
    // The closing segment from (10,10) back to (0,0) bends below the line.
    path.segments[2].out = {0, -20};
    path.segments[2].corner = false;
    const HostRect r = fx::bounds(path, kHostGeometricBounds);
    // With the first point's handle on the point itself, the closing curve is at 10/8 - 20 * 3/8 =
    // -6.25 halfway, well below the lowest corner at 0.
    EXPECT_LT(r.bottom, -1);
    // An open path has no closing curve, so the last segment's outgoing handle no longer has any
    // effect and the bottom returns to 0.
    path.closed = false;
    EXPECT_NEAR(fx::bounds(path, kHostGeometricBounds).bottom, 0, 1e-6);
}

TEST(Bounds, AfterAMatrix)
{
    simhost::SimHost host;
    Art& rect = fx::add_rect(host.document(), {0, 10, 20, 0}, fx::stroked(2));
    // Doubles, then moves by 100 and 50: the outline becomes 100 to 140 across and 50 to 70 in
    // height. The half stroke of 1 doubles to 2 and widens that on each side.
    const HostMatrix scale_and_move{2, 0, 0, 2, 100, 50};
    HostRect r{};
    ASSERT_EQ(simhost::art_bounds(rect, &scale_and_move, kHostVisibleBounds, &r), kHostNoErr);
    // The outline doubles; so does the stroke.
    expect_rect(r, 98, 72, 142, 48);
}

TEST(Bounds, AContainerIsTheUnionOfItsMembersAtEveryDepth)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::add_group(doc);
    fx::add_rect(doc, {0, 10, 10, 0}, fx::stroked(2), &group);
    Art& inner = fx::add_group(doc, &group);
    fx::add_group(doc, &inner); // empty: adds nothing
    Art& compound = fx::add_compound_path(doc, &inner);
    fx::add_rect(doc, {50, 60, 70, 40}, fx::filled(), &compound);
    // Left and bottom come from the stroked rectangle, 0 - 1, while top and right come from the
    // filled one two levels further down. Only the stroked edges change with the option.
    expect_rect(fx::bounds(group, kHostVisibleBounds), -1, 60, 70, -1);
    expect_rect(fx::bounds(group, kHostGeometricBounds), 0, 60, 70, 0);
    expect_rect(fx::bounds(compound), 50, 60, 70, 40);
}

TEST(Bounds, AnEmptyContainerIsTheEmptyRectangleAnEmptyPathCannotBeMeasured)
{
    simhost::SimHost host;
    Art& group = fx::add_group(host.document());
    fx::add_group(host.document(), &group);
    // Starts as an error, so the check below passes only if the call really reports success.
    HostErr error = kHostCantErr;
    expect_rect(suite_bounds(group, kHostVisibleBounds, &error), 0, 0, 0, 0);
    EXPECT_EQ(error, kHostNoErr) << "a group of an empty group";
    // A path made this way has no segments. Unlike an empty group, which succeeds with a zero
    // rectangle, it answers an error.
    Art& path = host.document().make(kHostPathArt);
    ASSERT_EQ(host.document().place(path, kHostPlaceAboveAll, nullptr), kHostNoErr);
    suite_bounds(path, kHostVisibleBounds, &error);
    EXPECT_EQ(error, kHostCantErr) << "a path without segments";
}

TEST(Bounds, HiddenArtIsStillMeasured)
{
    simhost::SimHost host;
    Art& rect = fx::hide(fx::add_rect(host.document(), {0, 10, 10, 0}));
    expect_rect(fx::bounds(rect), 0, 10, 10, 0);
}

TEST(Bounds, PlacedImagesThroughTheirMatrix)
{
    simhost::SimHost host;
    Art& image = fx::add_placed(host.document(), {20, 80, 60, 30});
    expect_rect(fx::bounds(image), 20, 80, 60, 30);
    // Rotated a quarter turn about the origin.
    image.placed()->matrix = {0, 40, -50, 0, 0, 0};
    // The matrix now sends the width of 40 upwards and the height of 50 to the left. It has no
    // offset, so the box runs from -50 to 0 across and from 0 to 40 in height.
    expect_rect(fx::bounds(image), -50, 40, 0, 0);
}

TEST(Bounds, PluginObjectsThroughTheirResultArt)
{
    simhost::SimHost host;
    Art& object = fx::add_plugin_object(host.document(), {5, 25, 15, 10});
    expect_rect(fx::bounds(object), 5, 25, 15, 10);
    // Without result art there is nothing to measure, and the object answers kHostCantErr like a
    // path without segments, not a zero rectangle like an empty group.
    object.set_result(nullptr);
    HostErr error = 0;
    suite_bounds(object, kHostVisibleBounds, &error);
    EXPECT_EQ(error, kHostCantErr);
}

TEST(Bounds, ADisposedObjectAnswersAnError)
{
    simhost::SimHost host;
    Art& rect = fx::add_rect(host.document(), {0, 10, 10, 0});
    host.document().dispose(rect);
    HostErr error = 0;
    suite_bounds(rect, kHostVisibleBounds, &error);
    // A handle to disposed art is a bad parameter, a different answer from the kHostCantErr of
    // live art that has no extent.
    EXPECT_EQ(error, kHostBadParameterErr);
}

} // namespace
