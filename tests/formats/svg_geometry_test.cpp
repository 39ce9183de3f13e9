// The reader's geometry: the root's size and view box in points with v
// upward, every path command, the basic shapes and folded transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "formats/format_error.h"
#include "svg_fixture.h"

using formats_test::bounds;
using formats_test::read;
using formats_test::top;

namespace {

constexpr float kTol = 0.01f;

void expect_rect(const HostRect& r, float left, float top_, float right, float bottom, float tol = kTol)
{
    EXPECT_NEAR(r.left, left, tol);
    EXPECT_NEAR(r.top, top_, tol);
    EXPECT_NEAR(r.right, right, tol);
    EXPECT_NEAR(r.bottom, bottom, tol);
}

} // namespace

TEST(SvgRootTest, SizeAndViewBoxGiveThePageInPoints)
{
    // 200 x 100 mm shown through a view box in millimetres: one user unit is
    // one millimetre, 72 / 25.4 points.
    auto file = read("<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>",
                     "width=\"200mm\" height=\"100mm\" viewBox=\"0 0 200 100\"");
    const double mm = 72 / 25.4;
    expect_rect(file.document->page, 0, 100 * mm, 200 * mm, 0, 0.05f);
    // y flipped: the rect's top edge (y = 20) stands 80 mm above the page's bottom.
    expect_rect(bounds(top(file)), 10 * mm, 80 * mm, 40 * mm, 40 * mm, 0.05f);
}

TEST(SvgRootTest, PixelsArePointsTimesThreeQuarters)
{
    auto file = read("<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\"/>");
    expect_rect(file.document->page, 0, 75, 75, 0);
    expect_rect(bounds(top(file)), 0, 75, 30, 60);
}

TEST(SvgRootTest, ViewBoxOffsetAndAspectRatio)
{
    // A 2:1 view box in a square viewport: meet scales by the width and
    // centres vertically; none stretches.
    auto meet = read("<rect x=\"100\" y=\"0\" width=\"200\" height=\"100\"/>",
                     "width=\"100\" height=\"100\" viewBox=\"100 0 200 100\"");
    expect_rect(bounds(top(meet)), 0, 75 - 18.75f, 75, 18.75f);
    auto none = read("<rect x=\"100\" y=\"0\" width=\"200\" height=\"100\"/>",
                     "width=\"100\" height=\"100\" viewBox=\"100 0 200 100\" preserveAspectRatio=\"none\"");
    expect_rect(bounds(top(none)), 0, 75, 75, 0);
}


// A root size that is missing or a percentage (of nothing, in a file read on
// its own) is auto: the view box's proportions beside the other size, else
// the view box's own size, as rsvg-convert sizes the file.
TEST(SvgRootTest, AutoSizesKeepTheViewBoxProportions)
{
    const struct {
        const char* root;
        float width_pt, height_pt;
    } cases[] = {
        {"width=\"100%\" height=\"200\" viewBox=\"0 0 50 100\"", 75, 150},
        {"width=\"50%\" height=\"200\" viewBox=\"0 0 50 100\"", 75, 150},
        {"height=\"200\" viewBox=\"0 0 50 100\"", 75, 150},
        {"width=\"300\" height=\"50%\" viewBox=\"0 0 50 100\"", 225, 450},
        {"width=\"50%\" height=\"50%\" viewBox=\"0 0 50 100\"", 37.5f, 75},
        {"width=\"300\" height=\"\" viewBox=\"0 0 50 100\"", 225, 450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        auto file = read("<rect width=\"50\" height=\"100\"/>", c.root);
        expect_rect(file.document->page, 0, c.height_pt, c.width_pt, 0);
        // The view box fills the page: the rect is the page.
        expect_rect(bounds(top(file)), 0, c.height_pt, c.width_pt, 0);
    }
    EXPECT_THROW(read("<rect width=\"1\" height=\"1\"/>", "width=\"100%\" height=\"20\""), formats::FormatError);
}
struct PathCase {
    const char* name;
    const char* d;
    std::size_t anchors;
    bool closed;
    HostRect expected; // geometric bounds in page points
};

class PathDataTest : public testing::TestWithParam<PathCase> {};

// In a 100 px page: x px -> 0.75 x pt, y px -> 75 - 0.75 y pt.
INSTANTIATE_TEST_SUITE_P(
    Commands, PathDataTest,
    testing::Values(
        PathCase{"AbsoluteLines", "M10 10 L50 10 L50 30 Z", 3, true, {7.5f, 67.5f, 37.5f, 52.5f}},
        PathCase{"RelativeLinesWithImplicitRepeat", "m10 10 l40 0 0 20 z", 3, true, {7.5f, 67.5f, 37.5f, 52.5f}},
        PathCase{"HorizontalAndVertical", "M10 10 H50 V30 h-40 z", 4, true, {7.5f, 67.5f, 37.5f, 52.5f}},
        PathCase{"RelativeHorizontalVertical", "M10 10 h40 v20", 3, false, {7.5f, 67.5f, 37.5f, 52.5f}},
        PathCase{"ImplicitLinetoAfterMoveto", "M10,10 50,10 50,30", 3, false, {7.5f, 67.5f, 37.5f, 52.5f}},
        // A cubic from (0,50) to (100,50) with controls at y=0: peaks at y=12.5.
        PathCase{"Cubic", "M0 50 C0 0 100 0 100 50", 2, false, {0, 75 - 0.75f * 12.5f, 75, 37.5f}},
        PathCase{"SmoothCubicReflects", "M0 50 C0 0 50 0 50 50 S100 100 100 50", 3, false,
                 {0, 75 - 0.75f * 12.5f, 75, 75 - 0.75f * 87.5f}},
        PathCase{"RelativeCubic", "M0 50 c0 -50 100 -50 100 0", 2, false, {0, 75 - 0.75f * 12.5f, 75, 37.5f}},
        // A quadratic with control (50,0): peaks at y=25.
        PathCase{"Quadratic", "M0 50 Q50 0 100 50", 2, false, {0, 75 - 0.75f * 25, 75, 37.5f}},
        PathCase{"SmoothQuadraticReflects", "M0 50 Q25 0 50 50 T100 50", 3, false,
                 {0, 75 - 0.75f * 25, 75, 75 - 0.75f * 75}},
        // Half a circle of radius 25 above the chord from (25,50) to (75,50).
        PathCase{"Arc", "M25 50 A25 25 0 0 1 75 50", 3, false, {18.75f, 75 - 0.75f * 25, 56.25f, 37.5f}},
        PathCase{"RelativeArcWithPackedFlags", "M25 50 a25 25 0 0150 0", 3, false,
                 {18.75f, 75 - 0.75f * 25, 56.25f, 37.5f}},
        // Radii too small are scaled up until the arc reaches its end.
        PathCase{"ArcRadiiScaledUp", "M25 50 A1 1 0 0 1 75 50", 3, false, {18.75f, 75 - 0.75f * 25, 56.25f, 37.5f}},
        PathCase{"NumbersRunTogether", "M10-10.5.5.5L-5e1 1e1", 3, false, {-37.5f, 82.875f, 7.5f, 67.5f}}),
    [](const testing::TestParamInfo<PathCase>& case_info) { return case_info.param.name; });

TEST_P(PathDataTest, DrawsTheOutline)
{
    const PathCase& c = GetParam();
    auto file = read(std::string("<path fill=\"none\" stroke=\"black\" d=\"") + c.d + "\"/>");
    simhost::Art& path = top(file);
    ASSERT_EQ(path.type, kHostPathArt);
    EXPECT_EQ(path.segments.size(), c.anchors);
    EXPECT_EQ(path.closed, c.closed);
    expect_rect(bounds(path), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, 0.05f);
}

TEST(PathDataTest, SeveralFiguresMakeACompoundPath)
{
    auto file = read("<path fill-rule=\"evenodd\" d=\"M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z\"/>");
    simhost::Art& compound = top(file);
    ASSERT_EQ(compound.type, kHostCompoundPathArt);
    ASSERT_NE(compound.first_child, nullptr);
    EXPECT_NE(compound.first_child, compound.last_child);
    EXPECT_EQ(compound.first_child->next, compound.last_child);
    EXPECT_TRUE(compound.first_child->style->even_odd);
    expect_rect(bounds(*compound.last_child), 18.75f, 56.25f, 56.25f, 18.75f);
}

TEST(PathDataTest, SmoothAnchorsAreNotCorners)
{
    auto file = read("<path d=\"M0 50 C0 0 50 0 50 50 S100 100 100 50 L100 0\"/>");
    const auto& s = top(file).segments;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_FALSE(s[1].corner); // the S command's reflected control point
    EXPECT_TRUE(s[2].corner);  // curve into line
}

struct ShapeCase {
    const char* name;
    const char* element;
    std::size_t anchors;
    bool closed;
    HostRect expected;
};

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

INSTANTIATE_TEST_SUITE_P(
    Elements, ShapeTest,
    testing::Values(
        ShapeCase{"Rect", "<rect x=\"10\" y=\"20\" width=\"40\" height=\"20\"/>", 4, true, {7.5f, 60, 37.5f, 45}},
        ShapeCase{"RoundedRect", "<rect x=\"10\" y=\"20\" width=\"40\" height=\"20\" rx=\"5\"/>", 8, true,
                  {7.5f, 60, 37.5f, 45}},
        // rx larger than half the width is cut to it; ry follows rx.
        ShapeCase{"RoundedRectClamped", "<rect width=\"40\" height=\"20\" rx=\"30\"/>", 8, true, {0, 75, 30, 60}},
        ShapeCase{"Circle", "<circle cx=\"50\" cy=\"50\" r=\"20\"/>", 4, true, {22.5f, 52.5f, 52.5f, 22.5f}},
        ShapeCase{"Ellipse", "<ellipse cx=\"50\" cy=\"50\" rx=\"40\" ry=\"10\"/>", 4, true,
                  {7.5f, 45, 67.5f, 30}},
        ShapeCase{"Line", "<line x1=\"10\" y1=\"10\" x2=\"90\" y2=\"50\" stroke=\"black\"/>", 2, false,
                  {7.5f, 67.5f, 67.5f, 37.5f}},
        ShapeCase{"Polyline", "<polyline points=\"0,0 50,50 100,0\"/>", 3, false, {0, 75, 75, 37.5f}},
        ShapeCase{"Polygon", "<polygon points=\"0 0 50 50 100 0 7\"/>", 3, true, {0, 75, 75, 37.5f}}),
    [](const testing::TestParamInfo<ShapeCase>& case_info) { return case_info.param.name; });

TEST_P(ShapeTest, IsABezierPath)
{
    const ShapeCase& c = GetParam();
    auto file = read(c.element);
    simhost::Art& path = top(file);
    ASSERT_EQ(path.type, kHostPathArt);
    EXPECT_EQ(path.segments.size(), c.anchors);
    EXPECT_EQ(path.closed, c.closed);
    expect_rect(bounds(path), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, 0.05f);
}

TEST(ShapeTest, ShapesWithoutAreaDrawNothing)
{
    // (An ellipse with one radius is a circle: SVG 2 reads the other as auto.)
    auto file = read("<rect width=\"0\" height=\"10\"/><circle r=\"0\"/><ellipse rx=\"5\" ry=\"0\"/>");
    EXPECT_EQ(file.document->layers().front()->root->first_child, nullptr);
}

TEST(TransformTest, NestedTransformsAreFoldedIntoTheGeometry)
{
    // translate(10,0) then scale(2) then rotate(90) about the origin: the
    // rect (0,0)-(10,5) becomes (-10,0)-(0,20) rotated, then doubled and moved.
    auto file = read(
        "<g transform=\"translate(10 0)\"><g transform=\"scale(2) rotate(90)\">"
        "<rect width=\"10\" height=\"5\" stroke=\"black\" stroke-width=\"1\"/></g></g>");
    simhost::Art& group = top(file);
    ASSERT_EQ(group.type, kHostGroupArt);
    simhost::Art& rect = *group.first_child->first_child;
    // x from 10 - 10 = 0 to 10; y from 0 to 20 (px).
    expect_rect(bounds(rect), 0, 75, 7.5f, 60);
    // The stroke scales with the transform: 1 px doubled, in points.
    EXPECT_NEAR(rect.style->stroke.width, 1.5f, 1e-4f);
}

TEST(TransformTest, RotateAboutACentreAndSkew)
{
    auto file = read("<rect x=\"40\" y=\"40\" width=\"20\" height=\"20\" transform=\"rotate(45 50 50)\"/>"
                     "<rect width=\"10\" height=\"10\" transform=\"matrix(1 0 0 1 5 5) skewX(45)\"/>");
    const double half_diagonal = 10 * std::sqrt(2.0) * 0.75;
    simhost::Art& rotated = *file.document->layers().front()->root->first_child;
    expect_rect(bounds(rotated), 37.5f - half_diagonal, 37.5f + half_diagonal, 37.5f + half_diagonal,
                37.5f - half_diagonal);
    // skewX(45) shifts x by y: the top edge stays at x 0..10, the bottom at 10..20 (then +5).
    expect_rect(bounds(top(file)), 3.75f, 75 - 3.75f, 18.75f, 75 - 11.25f);
}

TEST(TransformTest, UseIsPlacedWithItsOffset)
{
    auto file = read("<defs><rect id=\"r\" width=\"10\" height=\"10\"/></defs>"
                     "<use xlink:href=\"#r\" x=\"20\" y=\"20\"/><use href=\"#r\" x=\"40\"/>");
    simhost::Art& second = top(file);
    ASSERT_EQ(second.type, kHostGroupArt);
    expect_rect(bounds(second), 30, 75, 37.5f, 67.5f);
    expect_rect(bounds(*second.prev), 15, 60, 22.5f, 52.5f);
}

TEST(TransformTest, UseThatContainsItselfIsRefused)
{
    EXPECT_THROW(read("<g id=\"loop\"><use href=\"#loop\"/></g>"), formats::FormatError);
    EXPECT_THROW(read("<defs><use id=\"a\" href=\"#b\"/><use id=\"b\" href=\"#a\"/></defs><use href=\"#a\"/>"),
                 formats::FormatError);
}
