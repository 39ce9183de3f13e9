// Markers as art: each marker instance a group of its content at the
// vertex it marks, placed, oriented, scaled and clipped as SVG says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "svg_fixture.h"

using formats_test::bounds;
using formats_test::read;
using formats_test::top;

namespace {

// A rectangle in the file's user units (y down), as the test writes it.
struct UserRect {
    // The corner x0, y0 is the upper left and x1, y1 the lower right, as page positions, not a
    // width and height: a 4 x 2 rect placed at (9, 9) is {9, 9, 13, 11}.
    double x0, y0, x1, y1;
};

// Follows the sibling links from first_child, so the order is bottom to top and nested objects are
// left out. The pointers belong to the document and hold only while its LabelFile lives.
std::vector<simhost::Art*> children(simhost::Art& group)
{
    std::vector<simhost::Art*> out;
    for (simhost::Art* a = group.first_child; a; a = a->next) out.push_back(a);
    return out;
}

// Converts pixels to points at 0.75 and flips y, so the smaller y0 gives the top: {9, 9, 13, 11}
// becomes left 6.75, right 9.75, top 75 - 6.75 = 68.25 and bottom 66.75.
void expect_at(const simhost::Art& art, const UserRect& r, const std::string& what)
{
    // The page is 100 x 100 px: 75 pt, v upward.
    const HostRect b = bounds(art);
    EXPECT_NEAR(b.left, r.x0 * 0.75, 1e-3) << what;
    EXPECT_NEAR(b.right, r.x1 * 0.75, 1e-3) << what;
    EXPECT_NEAR(b.top, 75 - r.y0 * 0.75, 1e-3) << what;
    EXPECT_NEAR(b.bottom, 75 - r.y1 * 0.75, 1e-3) << what;
}

struct MarkerCase {
    // Used in failure messages only; gtest numbers the cases, as the suite is given no name
    // generator.
    const char* what;
    const char* marker;  // the attributes of marker #m, whose content is a 4 x 2 rect
    // Pasted into an open path tag, so a value may also close that tag and start another element.
    // The polyline case does so, and the polyline is then the topmost object the test looks at.
    const char* path;    // the attributes of the marked path
    std::vector<UserRect> instances; // each instance's content, in order
};

class MarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTest, IsDrawnAtEachVertexAsSvgPlacesIt)
{
    const auto& c = GetParam();
    // With overflow visible an instance holds no clip object, so its bounds are those of the whole
    // rect.
    auto file = read(std::string("<defs><marker id=\"m\" overflow=\"visible\" ") + c.marker +
                     "><rect width=\"4\" height=\"2\"/></marker></defs><path stroke=\"#000\" " + c.path + "/>");
    simhost::Art& group = top(file);
    ASSERT_EQ(group.type, kHostGroupArt) << c.what;
    const auto parts = children(group);
    // The marked path itself comes first, hence the 1 more. A wrong count ends the test here,
    // before parts is indexed.
    ASSERT_EQ(parts.size(), c.instances.size() + 1) << c.what;
    EXPECT_NE(parts[0]->type, kHostGroupArt) << c.what; // the path, or the compound path of its figures
    for (std::size_t i = 0; i < c.instances.size(); ++i) {
        ASSERT_EQ(parts[i + 1]->type, kHostGroupArt) << c.what;
        expect_at(*parts[i + 1], c.instances[i], std::string(c.what) + ", instance " + std::to_string(i));
    }
}

// Each expected box is the 4 x 2 rect less the reference point, scaled, turned and moved to its
// vertex. With refY 1 the rect spans (0,-1)-(4,1); where the path ends downward at (50,50), a
// quarter turn makes that (-1,0)-(1,4), hence {49, 50, 51, 54}. The viewBox case scales by 10, so
// refX 0.5 is 5 user units and the 40 x 20 rect starts at 50 - 5 = 45. Start and end belong to the
// whole path, not to each figure: with two figures, the end of the first and the start of the
// second both take marker-mid.
INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerTest,
    testing::Values(
        MarkerCase{"start, mid and end, the reference point on the vertex",
                   "markerUnits=\"userSpaceOnUse\" refX=\"1\" refY=\"1\"",
                   "d=\"M10 10 L50 10 L50 50\" marker-start=\"url(#m)\" marker-mid=\"url(#m)\" marker-end=\"url(#m)\"",
                   {{9, 9, 13, 11}, {49, 9, 53, 11}, {49, 49, 53, 51}}},
        MarkerCase{"orient auto: along the path, the bisector at a corner",
                   "markerUnits=\"userSpaceOnUse\" refY=\"1\" orient=\"auto\"",
                   "d=\"M10 10 L50 10 L50 50\" marker-start=\"url(#m)\" marker-end=\"url(#m)\"",
                   {{10, 9, 14, 11}, {49, 50, 51, 54}}},
        MarkerCase{"auto-start-reverse turns the start alone",
                   "markerUnits=\"userSpaceOnUse\" refY=\"1\" orient=\"auto-start-reverse\"",
                   "d=\"M10 10 L50 10\" marker-start=\"url(#m)\" marker-end=\"url(#m)\"",
                   {{6, 9, 10, 11}, {50, 9, 54, 11}}},
        MarkerCase{"a fixed angle", "markerUnits=\"userSpaceOnUse\" orient=\"90deg\"",
                   "d=\"M10 10 L50 10\" marker-end=\"url(#m)\"", {{48, 10, 50, 14}}},
        MarkerCase{"markerUnits strokeWidth scales by the stroke", "",
                   "d=\"M10 10 L50 10\" stroke-width=\"3\" marker-end=\"url(#m)\"", {{50, 10, 62, 16}}},
        MarkerCase{"the viewBox fitted into markerWidth and markerHeight, refX in its units",
                   "markerUnits=\"userSpaceOnUse\" viewBox=\"0 0 1 1\" markerWidth=\"10\" markerHeight=\"10\" "
                   "refX=\"0.5\"",
                   "d=\"M10 10 L50 10\" marker-end=\"url(#m)\"", {{45, 10, 85, 30}}},
        MarkerCase{"a close adds a vertex at the start", "markerUnits=\"userSpaceOnUse\"",
                   "d=\"M10 10 L50 10 L50 50 Z\" marker-mid=\"url(#m)\"", {{50, 10, 54, 12}, {50, 50, 54, 52}}},
        MarkerCase{"a segment ending on the start, then the close: one vertex each", "markerUnits=\"userSpaceOnUse\"",
                   "d=\"M10 10 L50 10 L50 50 L10 10 Z\" marker-mid=\"url(#m)\"",
                   {{50, 10, 54, 12}, {50, 50, 54, 52}, {10, 10, 14, 12}}},
        MarkerCase{"an arc is one segment, whatever curves it is drawn with", "markerUnits=\"userSpaceOnUse\"",
                   "d=\"M10 50 A20 20 0 0 1 50 50 L60 50\" marker-mid=\"url(#m)\"", {{50, 50, 54, 52}}},
        MarkerCase{"each figure's vertices", "markerUnits=\"userSpaceOnUse\"",
                   "d=\"M10 10 L20 10 M30 30 L40 30\" marker-mid=\"url(#m)\"", {{20, 10, 24, 12}, {30, 30, 34, 32}}},
        MarkerCase{"from a style sheet, by the marker shorthand", "markerUnits=\"userSpaceOnUse\"",
                   "d=\"M10 10 L50 10\" style=\"marker: url(#m)\"", {{10, 10, 14, 12}, {50, 10, 54, 12}}},
        MarkerCase{"polyline", "markerUnits=\"userSpaceOnUse\"",
                   "d=\"\"/><polyline points=\"10 10 20 10\" marker-end=\"url(#m)\"", {{20, 10, 24, 12}}}));

TEST(MarkerTest, ShapesThatAreNotMarkableTakeNone)
{
    auto file = read("<defs><marker id=\"m\"><rect width=\"4\" height=\"2\"/></marker></defs>"
                     "<rect width=\"10\" height=\"10\" marker-start=\"url(#m)\"/>");
    // A marked shape would be a group with its instances inside; a bare path shows that the rect's
    // marker-start added nothing.
    EXPECT_EQ(top(file).type, kHostPathArt);
}

TEST(MarkerTest, IsClippedToItsViewportUnlessOverflowIsVisible)
{
    auto file = read("<defs><marker id=\"m\" markerUnits=\"userSpaceOnUse\" markerWidth=\"3\" markerHeight=\"1\">"
                     "<rect width=\"4\" height=\"2\"/></marker></defs><path d=\"M10 10 L50 10\" "
                     "marker-end=\"url(#m)\"/>");
    // The clip is the group's last child, above the content it cuts. Its box is the 3 x 1 marker
    // viewport set at the vertex (50,10), not the 4 x 2 rect.
    simhost::Art& instance = *top(file).last_child;
    ASSERT_TRUE(instance.clipped);
    const simhost::Art& clip = *instance.last_child;
    EXPECT_TRUE(clip.style->clip);
    expect_at(clip, {50, 10, 53, 11}, "the clip");
}

float red_of(const simhost::Art& art) { return art.style->fill.color.c.three.red; }
float blue_of(const simhost::Art& art) { return art.style->fill.color.c.three.blue; }

TEST(MarkerTest, ContentIsStyledWhereTheMarkerStandsWithTheShapesContextPaints)
{
    // Each paint source has a colour of its own: red from the group around the marker's
    // definition, blue from the path's stroke, green from its fill. A mixed-up source therefore
    // fails its own check.
    auto file = read("<g fill=\"red\"><defs><marker id=\"m\" overflow=\"visible\">"
                     "<rect width=\"1\" height=\"1\"/><rect width=\"1\" height=\"1\" fill=\"context-stroke\"/>"
                     "<rect width=\"1\" height=\"1\" fill=\"context-fill\"/></marker></defs></g>"
                     "<path d=\"M10 10 L50 10\" fill=\"#00ff00\" stroke=\"blue\" marker-end=\"url(#m)\"/>");
    simhost::Art& instance = *top(file).last_child;
    const auto parts = children(instance);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_FLOAT_EQ(red_of(*parts[0]), 1); // the marker's ancestors, not the path
    EXPECT_FLOAT_EQ(blue_of(*parts[1]), 1);
    EXPECT_FLOAT_EQ(parts[2]->style->fill.color.c.three.green, 1);
}

// Unlike a use that contains itself, which the reader refuses with a FormatError, a marker that
// reaches itself still reads. The inner path keeps its group, but the path is the only child, as
// the repeated instance is left out.
TEST(MarkerTest, AMarkerInsideItselfIsDrawnOnce)
{
    auto file = read("<defs><marker id=\"m\" overflow=\"visible\"><path d=\"M0 0 L1 0\" marker-end=\"url(#m)\"/>"
                     "</marker></defs><path d=\"M10 10 L50 10\" marker-end=\"url(#m)\"/>");
    simhost::Art& instance = *top(file).last_child;
    simhost::Art& inner = *instance.first_child; // the marker's path, marked: a group
    ASSERT_EQ(inner.type, kHostGroupArt);
    EXPECT_EQ(children(inner).size(), 1u);
}

TEST(MarkerTest, MarkersWithinMarkersStopAtTheDepthOfUses)
{
    // A chain of markers, each marking a path inside the one before.
    std::string defs;
    // Marker i points to i + 1, and the empty m100 gives the last reference a target. The chain
    // runs well past the limit of 24.
    for (int i = 0; i < 100; ++i)
        defs += "<marker id=\"m" + std::to_string(i) + "\" overflow=\"visible\"><path d=\"M0 0 L1 0\" marker-end=\"url(#m" +
                std::to_string(i + 1) + ")\"/></marker>";
    auto file = read("<defs>" + defs + "<marker id=\"m100\"/></defs><path d=\"M10 10 L50 10\" marker-end=\"url(#m0)\"/>");
    // Going too deep costs a warning, not the file, and the single chain is cut once. The check
    // also guards the index below.
    ASSERT_EQ(file.warnings.size(), 1u);
    EXPECT_EQ(file.warnings[0].message, "markers within markers nested more than 24 deep; the deepest are not drawn");
}

} // namespace
