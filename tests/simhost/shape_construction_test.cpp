// The host's rectangles and ovals: edges in either order, the documented
// anchor order, the curve inside its box, placement and the current style.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simhost/document/shapes.h"
#include "simhost/sim_host.h"
#include "simhost/suites/suite_tables.h"
#include "tests/support/art_inspection.h"

using simhost::Art;
using testing_support::layer_objects;

namespace {

// Calls the host's rectangle and oval routines through their suite table and then reads the stored
// outline directly, by casting the answered reference to the host's own Art. Googletest builds a
// new fixture for each test, so the layer, the current style and the planned faults start fresh in
// each one. One table of edge orders drives both geometry tests, which expect the same outline
// from every row. The later tests cover stacking and style, then the calls that must fail and
// leave the layer empty.
struct Shapes : ::testing::Test {
    simhost::SimHost host;
    const HostShapeConstructionSuite* shapes = simhost::shape_construction_suite();
    Art* made(HostArtRef ref) { return reinterpret_cast<Art*>(ref); }
};

// The edges stand in the order NewRect and NewOval take them, so a row reads like the call it
// makes.
struct Edges {
    const char* name;
    HostReal top, left, bottom, right;
};

// The same rectangle, from left 10 to right 40 and bottom 5 to top 25, asked
// for with its edges in every order.
const Edges kSameRect[] = {
    {"as they stand", 25, 10, 5, 40},
    {"left and right swapped", 25, 40, 5, 10},
    {"top and bottom swapped", 5, 10, 25, 40},
    {"both swapped", 5, 40, 25, 10},
};

TEST_F(Shapes, RectangleHasItsCornersInTheDocumentedOrderWhateverTheOrderOfItsEdges)
{
    for (const Edges& e : kSameRect) {
        SCOPED_TRACE(e.name);
        HostArtRef ref = nullptr;
        ASSERT_EQ(shapes->NewRect(e.top, e.left, e.bottom, e.right, false, &ref), kHostNoErr);
        // The assertion above leaves the test when the call fails, so a null reference is never
        // dereferenced here.
        const Art& rect = *made(ref);
        ASSERT_EQ(rect.segments.size(), 4u);
        // The outline starts at the top left and goes down the left side first. Swapped edges must
        // not turn it round: top 5, left 40, bottom 25, right 10 still starts at (10, 25).
        const HostPoint expected[4] = {{10, 25}, {10, 5}, {40, 5}, {40, 25}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rect.segments[i].p.h, expected[i].h) << i;
            EXPECT_EQ(rect.segments[i].p.v, expected[i].v) << i;
            EXPECT_TRUE(rect.segments[i].corner);
            // A handle that lies on its own anchor bends nothing, which keeps the sides straight.
            EXPECT_EQ(rect.segments[i].in.h, expected[i].h);
            EXPECT_EQ(rect.segments[i].out.v, expected[i].v);
        }
        EXPECT_TRUE(rect.closed);
    }
}

TEST_F(Shapes, ReversedRectangleRunsTheOtherWay)
{
    HostArtRef ref = nullptr;
    ASSERT_EQ(shapes->NewRect(25, 10, 5, 40, true, &ref), kHostNoErr);
    const Art& rect = *made(ref);
    // The start stays at the top left; only the second and fourth corners trade places, so the top
    // side is walked first.
    const HostPoint expected[4] = {{10, 25}, {40, 25}, {40, 5}, {10, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rect.segments[i].p.h, expected[i].h) << i;
        EXPECT_EQ(rect.segments[i].p.v, expected[i].v) << i;
    }
}

// A point of the cubic from segment a to segment b at t.
HostPoint on_curve(const HostPathSegment& a, const HostPathSegment& b, double t)
{
    const double u = 1 - t;
    auto mix = [&](double p0, double p1, double p2, double p3) {
        // The weights add up to 1. At t = 0 only p0 counts, at t = 1 only p3, and at t = 0.5 they
        // are 1/8, 3/8, 3/8 and 1/8.
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    // The curve is shaped by the handle leaving a and the handle entering b; the other two handles
    // belong to the neighbouring quarters.
    return {static_cast<HostReal>(mix(a.p.h, a.out.h, b.in.h, b.p.h)),
            static_cast<HostReal>(mix(a.p.v, a.out.v, b.in.v, b.p.v))};
}

TEST_F(Shapes, OvalIsFourCurvesStartingAtTheTopThatFollowTheEllipseInsideItsBox)
{
    for (const Edges& e : kSameRect) {
        SCOPED_TRACE(e.name);
        HostArtRef ref = nullptr;
        ASSERT_EQ(shapes->NewOval(e.top, e.left, e.bottom, e.right, false, &ref), kHostNoErr);
        const Art& oval = *made(ref);
        ASSERT_EQ(oval.segments.size(), 4u);
        EXPECT_TRUE(oval.closed);
        // Top, left, bottom, right: the way the rectangle runs.
        const HostPoint anchors[4] = {{25, 25}, {10, 15}, {25, 5}, {40, 15}};
        // The anchors are the middles of the box's sides: h (10 + 40) / 2 = 25 and v (5 + 25) / 2
        // = 15.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(oval.segments[i].p.h, anchors[i].h) << i;
            EXPECT_EQ(oval.segments[i].p.v, anchors[i].v) << i;
            EXPECT_FALSE(oval.segments[i].corner);
        }
        // Each quarter stays inside the box and within a hair of the ellipse
        // (centre 25, 15; radii 15, 10).
        for (int i = 0; i < 4; ++i) {
            // A step of 0.125 is exact in binary, so t reaches 1.0 exactly and both ends of each
            // quarter are among the nine samples.
            for (double t = 0; t <= 1.0; t += 0.125) {
                // The remainder closes the outline: the last quarter runs from segment 3 back to
                // segment 0.
                const HostPoint p = on_curve(oval.segments[i], oval.segments[(i + 1) % 4], t);
                EXPECT_GE(p.h, 10 - 1e-4f);
                EXPECT_LE(p.h, 40 + 1e-4f);
                EXPECT_GE(p.v, 5 - 1e-4f);
                EXPECT_LE(p.v, 25 + 1e-4f);
                // Dividing by the radii turns the ellipse into a unit circle, so (40, 15) becomes
                // (1, 0) at distance 1. A cubic only approximates an ellipse, hence the tolerance.
                const double dh = (p.h - 25) / 15.0, dv = (p.v - 15) / 10.0;
                EXPECT_NEAR(std::sqrt(dh * dh + dv * dv), 1.0, 1e-3) << "segment " << i << " t " << t;
            }
        }
    }
}

TEST_F(Shapes, ReversedOvalRunsTopRightBottomLeft)
{
    HostArtRef ref = nullptr;
    ASSERT_EQ(shapes->NewOval(25, 10, 5, 40, true, &ref), kHostNoErr);
    const Art& oval = *made(ref);
    const HostPoint anchors[4] = {{25, 25}, {40, 15}, {25, 5}, {10, 15}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(oval.segments[i].p.h, anchors[i].h) << i;
        EXPECT_EQ(oval.segments[i].p.v, anchors[i].v) << i;
    }
    // The handle leaving the top heads right, toward the next anchor.
    EXPECT_GT(oval.segments[0].out.h, 25);
    // The tangent at the top is horizontal, so the handle's length is a share of the horizontal
    // radius, 15.
    EXPECT_NEAR(oval.segments[0].out.h - 25, simhost::kOvalKappa * 15, 1e-4);
}

TEST_F(Shapes, NewShapesGoOnTopOfTheCurrentLayerInTheCurrentStyle)
{
    host.document().shape_style.stroke.width = 3;
    host.document().shape_style.stroke.dash.count = 2;
    HostArtRef first = nullptr, second = nullptr;
    ASSERT_EQ(shapes->NewRect(1, 0, 0, 1, false, &first), kHostNoErr);
    ASSERT_EQ(shapes->NewOval(1, 0, 0, 1, false, &second), kHostNoErr);
    // The list is bottom first, so the shape made last has the highest index.
    const auto objects = layer_objects(host.document());
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], made(first));
    EXPECT_EQ(objects[1], made(second));
    EXPECT_EQ(made(second)->type, kHostPathArt);
    EXPECT_EQ(made(second)->style->stroke.width, 3);
    EXPECT_EQ(made(first)->style->stroke.dash.count, 2);
}

TEST_F(Shapes, ALockedOrHiddenLayerTakesNoShape)
{
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "hidden");
        // Exactly one flag is set in each round, so each refusal has a single possible cause.
        host.document().current_layer().locked = locked;
        host.document().current_layer().hidden = !locked;
        // The reference starts out non-null so that the check for nullptr proves the refused call
        // cleared it. It is only compared, never followed.
        HostArtRef ref = reinterpret_cast<HostArtRef>(&host);
        EXPECT_EQ(shapes->NewRect(1, 0, 0, 1, false, &ref), kHostLockedErr);
        EXPECT_EQ(ref, nullptr);
        EXPECT_EQ(shapes->NewOval(1, 0, 0, 1, false, &ref), kHostLockedErr);
        EXPECT_TRUE(layer_objects(host.document()).empty());
    }
}

TEST_F(Shapes, EdgesThatAreNotNumbersAreRefused)
{
    const HostReal nan = std::numeric_limits<HostReal>::quiet_NaN();
    const HostReal inf = std::numeric_limits<HostReal>::infinity();
    HostArtRef ref = nullptr;
    // The bad value sits in a different edge for each shape: the top here, the right edge for the
    // oval.
    EXPECT_EQ(shapes->NewRect(nan, 0, 0, 1, false, &ref), kHostBadParameterErr);
    EXPECT_EQ(shapes->NewOval(1, 0, 0, inf, false, &ref), kHostBadParameterErr);
    EXPECT_EQ(shapes->NewRect(1, 0, 0, 1, false, nullptr), kHostBadParameterErr);
    EXPECT_TRUE(layer_objects(host.document()).empty());
}

TEST_F(Shapes, APlannedFaultIsAnsweredAndMakesNothing)
{
    host.faults.fail("ShapeConstruction.NewOval", 1, kHostOutOfMemoryErr);
    HostArtRef ref = nullptr;
    // The arguments are valid, so the error can come only from the planned fault.
    EXPECT_EQ(shapes->NewOval(1, 0, 0, 1, false, &ref), kHostOutOfMemoryErr);
    EXPECT_EQ(ref, nullptr);
    EXPECT_TRUE(layer_objects(host.document()).empty());
    // A call that fails by plan is still written to the journal.
    EXPECT_EQ(host.journal.count("ShapeConstruction.NewOval"), 1u);
}

} // namespace
