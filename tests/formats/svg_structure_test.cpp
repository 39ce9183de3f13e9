// The reader's structure and lengths: every CSS unit, percentages of the
// nearest viewport, SVG 2's auto radii, nested viewports with their clip,
// and the sizes a use gives what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/document/text_data.h"
#include "svg_fixture.h"

using formats_test::bounds;
using formats_test::read;
using formats_test::top;

namespace {

// Feeds short SVG bodies to the reader and checks the art it builds, mostly sizes and positions in
// points. Expected values rest on 1 px being 0.75 pt and on y growing upward, so a page 100 px
// high has its top edge at 75 pt. Most checks are table driven: a case struct holds an SVG
// fragment and its expected numbers, and one test body runs for each row. The art under test is
// found by its id through the file's list of named elements, or taken as the topmost or first
// child of the first layer. The art belongs to the file's document, so the file must stay in a
// local variable while references to its art are used.
simhost::Art& named(formats::LabelFile& file, const std::string& id)
{
    // The first match wins, so an id used twice in a test body would yield the earlier entry of
    // the list.
    for (auto& n : file.named)
        if (n.id == id) return *n.art;
    // ADD_FAILURE marks the test failed without leaving it, and a reference must still be
    // returned. The first layer's root stands in, so later expectations of that test may fail too;
    // the missing id is the failure to look at first.
    ADD_FAILURE() << "no element " << id;
    return *file.document->layers().front()->root;
}

float width_of(const simhost::Art& art)
{
    const HostRect r = bounds(art);
    return r.right - r.left;
}

struct UnitCase {
    const char* width;
    const char* style; // the rect's
    float points;      // its width
};

class LengthUnitTest : public testing::TestWithParam<UnitCase> {};

// The root is 200 x 100 px with font-size 10px: 1vw is 2 px, 1vh 1 px.
TEST_P(LengthUnitTest, IsMeasuredAsCssSays)
{
    const auto& c = GetParam();
    // The second argument sets the root's own attributes, giving viewport sides of different
    // length so that vw and vh, or vmin and vmax, cannot be mistaken for each other. The style
    // goes on the rect itself, because em, ex and ch must follow its font size and not the root's.
    auto file = read(std::string("<rect id=\"t\" height=\"10\" width=\"") + c.width + "\" style=\"" + c.style + "\"/>",
                     "width=\"200\" height=\"100\" style=\"font-size:10px\"");
    EXPECT_NEAR(width_of(named(file, "t")), c.points, 1e-3) << c.width;
}

// Absolute units: 1pc is 16 px, thus 12 pt, and 101.6Q is 25.4 mm, one inch. With font-size 8px,
// 2em is 16 px or 12 pt, while ex and ch count as half an em, giving 8 px or 6 pt. 2rem ignores
// the 8px and takes the root's 10px: 20 px, 15 pt. 50% is taken of the width 200 px, giving 75 pt.
// The last row shows that a plain number does not scale with the font size.
INSTANTIATE_TEST_SUITE_P(
    Units, LengthUnitTest,
    testing::Values(UnitCase{"10", "", 7.5f}, UnitCase{"10px", "", 7.5f}, UnitCase{"7.5pt", "", 7.5f},
                    UnitCase{"1pc", "", 12}, UnitCase{"1in", "", 72}, UnitCase{"2.54cm", "", 72},
                    UnitCase{"25.4mm", "", 72}, UnitCase{"101.6Q", "", 72}, UnitCase{"2em", "font-size:8px", 12},
                    UnitCase{"2ex", "font-size:8px", 6}, UnitCase{"2ch", "font-size:8px", 6},
                    UnitCase{"2rem", "font-size:8px", 15}, UnitCase{"10vw", "", 15}, UnitCase{"10vh", "", 7.5f},
                    UnitCase{"10vmin", "", 7.5f}, UnitCase{"10vmax", "", 15}, UnitCase{"50%", "", 75},
                    UnitCase{"1", "font-size:2rem", 0.75f}));

struct StrokeCase {
    const char* attributes;
    float width;       // the stroke's, points
    int dashes;
    // Compared only when dashes is not 0.
    float first_dash;  // points
};

class StrokePercentTest : public testing::TestWithParam<StrokeCase> {};

// Percentages of strokes refer to the viewport's normalized diagonal:
// 100 px for the 100 x 100 px root.
TEST_P(StrokePercentTest, RefersToTheViewport)
{
    auto file = read(std::string("<path id=\"t\" d=\"M0 0 H50\" stroke=\"#000\" ") + GetParam().attributes + "/>");
    const HostStrokeStyle& s = named(file, "t").style->stroke;
    EXPECT_NEAR(s.width, GetParam().width, 1e-3);
    // Stops here on a wrong count, so that the dash array is not read when it holds no dashes.
    ASSERT_EQ(s.dash.count, GetParam().dashes);
    if (GetParam().dashes) {
        EXPECT_NEAR(s.dash.array[0], GetParam().first_dash, 1e-3);
    }
}

// The normalized diagonal is sqrt((100² + 100²) / 2) = 100 px, so 4% is 4 px or 3 pt. A row
// without stroke-width expects the default of 1 px, 0.75 pt. The single dash 1rem is 16 px or 12
// pt and counts as two entries, since SVG repeats a list of odd length to make it even.
INSTANTIATE_TEST_SUITE_P(Strokes, StrokePercentTest,
                         testing::Values(StrokeCase{"stroke-width=\"4%\"", 3, 0, 0},
                                         StrokeCase{"stroke-dasharray=\"10% 5%\"", 0.75f, 2, 7.5f},
                                         StrokeCase{"stroke-dasharray=\"1rem\"", 0.75f, 2, 12},
                                         StrokeCase{"style=\"stroke-width:1vw\"", 0.75f, 0, 0}));

struct RadiusCase {
    const char* element;
    // Tells rounded corners from square ones, which the bounds cannot: a rounded rect has two
    // anchors at each corner, 8 in all, a square one 4. An ellipse has 4 as well.
    std::size_t anchors;
    float width, height; // points
};

class AutoRadiusTest : public testing::TestWithParam<RadiusCase> {};

TEST_P(AutoRadiusTest, TakesTheOtherRadius)
{
    auto file = read(GetParam().element);
    simhost::Art& shape = top(file);
    EXPECT_EQ(shape.segments.size(), GetParam().anchors);
    const HostRect r = bounds(shape);
    EXPECT_NEAR(r.right - r.left, GetParam().width, 1e-3);
    EXPECT_NEAR(r.top - r.bottom, GetParam().height, 1e-3);
}

// An auto radius copies the other one: ry 5 gives rx 5 and thus 8 anchors, and an ellipse with ry
// 10 is 20 px or 15 pt wide. When both radii of a rect are auto they come to 0 and the corners
// stay square. The last row leaves ry out, which must act like auto.
INSTANTIATE_TEST_SUITE_P(
    Radii, AutoRadiusTest,
    testing::Values(RadiusCase{"<rect width=\"40\" height=\"20\" rx=\"auto\" ry=\"5\"/>", 8, 30, 15},
                    RadiusCase{"<rect width=\"40\" height=\"20\" rx=\"auto\" ry=\"auto\"/>", 4, 30, 15},
                    RadiusCase{"<ellipse cx=\"50\" cy=\"50\" rx=\"auto\" ry=\"10\"/>", 4, 15, 15},
                    RadiusCase{"<ellipse cx=\"50\" cy=\"50\" rx=\"20\" ry=\"auto\"/>", 4, 30, 30},
                    RadiusCase{"<ellipse cx=\"50\" cy=\"50\" rx=\"20\"/>", 4, 30, 30}));

struct ViewportCase {
    const char* what;
    const char* body;     // draws #t
    bool clipped;         // the top group is clipped by a rectangle ...
    HostRect clip;        // ... of these bounds
    float width;          // #t's width, points
};

class NestedViewportTest : public testing::TestWithParam<ViewportCase> {};

TEST_P(NestedViewportTest, ClipsAndSizesItsContent)
{
    const auto& c = GetParam();
    auto file = read(c.body);
    simhost::Art& group = top(file);
    // The checks below follow the group's children, so anything but a group ends the test here.
    ASSERT_EQ(group.type, kHostGroupArt) << c.what;
    EXPECT_EQ(group.clipped, c.clipped) << c.what;
    if (c.clipped) {
        // The clipping rectangle is the group's last child, above the content it clips, and its
        // style carries the clip flag.
        const simhost::Art& clip = *group.last_child;
        EXPECT_TRUE(clip.style->clip) << c.what;
        const HostRect r = bounds(clip);
        EXPECT_NEAR(r.left, c.clip.left, 1e-3) << c.what;
        EXPECT_NEAR(r.top, c.clip.top, 1e-3) << c.what;
        EXPECT_NEAR(r.right, c.clip.right, 1e-3) << c.what;
        EXPECT_NEAR(r.bottom, c.clip.bottom, 1e-3) << c.what;
    }
    // The width is that of the art itself, not of the part left visible: in the symbol case it is
    // 60 pt under a clip only 30 pt wide.
    EXPECT_NEAR(width_of(named(file, "t")), c.width, 1e-3) << c.what;
}

// In the first row the viewport spans 10 to 50 px across and 10 to 30 px down, so the clip runs
// from 7.5 to 37.5 pt and from 75 - 7.5 = 67.5 down to 75 - 22.5 = 52.5. A view box of 10 units on
// 40 px makes a unit 4 px: 50% is 5 units, 20 px, 15 pt. In the row where a use sizes an svg, the
// topmost art is the plain g around the use, which is why no clip is expected on it.
INSTANTIATE_TEST_SUITE_P(
    Viewports, NestedViewportTest,
    testing::Values(
        ViewportCase{"percentages of the nested svg",
                     "<svg x=\"10\" y=\"10\" width=\"40\" height=\"20\"><rect id=\"t\" width=\"50%\" height=\"200%\"/>"
                     "</svg>",
                     true, {7.5f, 67.5f, 37.5f, 52.5f}, 15},
        ViewportCase{"percentages of its view box",
                     "<svg width=\"40\" height=\"40\" viewBox=\"0 0 10 10\"><rect id=\"t\" width=\"50%\" "
                     "height=\"1\"/></svg>",
                     true, {0, 75, 30, 45}, 15},
        ViewportCase{"overflow visible is not clipped",
                     "<svg width=\"40\" height=\"40\" overflow=\"visible\"><rect id=\"t\" width=\"80\" "
                     "height=\"1\"/></svg>",
                     false, {}, 60},
        ViewportCase{"a use gives the svg its size",
                     "<defs><svg id=\"s\" width=\"10\" height=\"10\" viewBox=\"0 0 1 1\"><rect id=\"t\" width=\"1\" "
                     "height=\"1\"/></svg></defs><g><use href=\"#s\" x=\"20\" width=\"40\" height=\"40\"/></g>",
                     false, {}, 30},
        ViewportCase{"a symbol is clipped to the use's size",
                     "<defs><symbol id=\"y\" viewBox=\"0 0 10 10\"><rect id=\"t\" width=\"20\" height=\"50%\"/>"
                     "</symbol></defs><use href=\"#y\" x=\"10\" width=\"40\" height=\"40\"/>",
                     true, {7.5f, 75, 37.5f, 45}, 60}));

// A plain TEST takes no parameter. It may share the name with the parameterized suite, whose tests
// run under the prefix Viewports/.
TEST(NestedViewportTest, AViewportOfNoAreaShowsNothing)
{
    auto file = read("<svg width=\"0\" height=\"10\"><rect width=\"5\" height=\"5\"/></svg><rect id=\"t\" "
                     "width=\"1\" height=\"1\"/>");
    // Children are linked in drawing order, so the first child of the root is the svg and not the
    // rect after it. The svg still leaves a group, but an empty one.
    const simhost::Art& svg = *file.document->layers().front()->root->first_child;
    EXPECT_EQ(svg.first_child, nullptr);
}

TEST(NestedViewportTest, TheUsesSizeIsForTheSvgItShowsAlone)
{
    // The svg inside the shown one keeps its own size.
    auto file = read("<defs><svg id=\"s\" width=\"10\" height=\"10\"><svg width=\"20\" height=\"20\">"
                     "<rect id=\"t\" width=\"100%\" height=\"1\"/></svg></svg></defs>"
                     "<use href=\"#s\" width=\"40\" height=\"40\"/>");
    // 100% of the inner svg's own 20 px is 15 pt. Had the use's 40 px been handed on to it, this
    // would be 30 pt.
    EXPECT_NEAR(width_of(named(file, "t")), 15, 1e-3);
}

TEST(NestedViewportTest, PercentagesAfterItReferToTheOuterViewportAgain)
{
    auto file = read("<svg width=\"10\" height=\"10\"><rect width=\"1\" height=\"1\"/></svg>"
                     "<rect id=\"t\" width=\"50%\" height=\"1\"/>");
    // 50% of the root's 100 px is 50 px or 37.5 pt. A viewport left over from the nested svg would
    // give 5 px, 3.75 pt.
    EXPECT_NEAR(width_of(named(file, "t")), 37.5f, 1e-3);
}

} // namespace

namespace {

struct SwitchCase {
    const char* conditions; // on the switch's first child, #first
    std::vector<std::string> languages;
    const char* drawn;      // the id of what the switch draws, "" for nothing
};

class SwitchTest : public testing::TestWithParam<SwitchCase> {};

// The switch holds a title, which must not be taken for a choice, then #first with the row's
// conditions, #second for German and #fallback without conditions. A row expecting the fallback
// therefore also shows that #second was refused.
TEST_P(SwitchTest, DrawsTheFirstChildWhoseConditionsHold)
{
    const auto& c = GetParam();
    formats::SvgReadOptions options;
    options.languages = c.languages;
    // Calls the reader directly, because the languages to match are passed in its options.
    auto file = formats::read_svg(
        formats_test::svg(std::string("<switch id=\"s\"><title>choices</title><rect id=\"first\" ") + c.conditions +
                          " width=\"1\" height=\"1\"/><rect id=\"second\" systemLanguage=\"de\" width=\"1\" "
                          "height=\"1\"/><rect id=\"fallback\" width=\"1\" height=\"1\"/></switch>"),
        "label.svg", options);
    simhost::Art& group = named(file, "s");
    std::string drawn;
    int count = 0;
    // Finds the id of each child by comparing art pointers. With several children the last id
    // would win, so the count is checked as well.
    for (simhost::Art* a = group.first_child; a; a = a->next, ++count)
        for (const auto& n : file.named)
            if (n.art == a) drawn = n.id;
    EXPECT_LE(count, 1);
    EXPECT_EQ(drawn, c.drawn) << c.conditions;
}

const std::string kFeature = "http://www.w3.org/TR/SVG11/feature#";

// A language of the user matches an equal tag or a longer one that continues with a hyphen, in
// either case of letters: en matches en-GB and EN-us, but not english, and en-GB does not match
// en. In a list one match is enough, whereas each required feature must be known. An attribute
// that is present but empty fails, unlike one left out.
INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    testing::Values(
        SwitchCase{"", {"en"}, "first"}, SwitchCase{"systemLanguage=\"en\"", {"en"}, "first"},
        SwitchCase{"systemLanguage=\"fr, en-GB\"", {"en"}, "first"},
        SwitchCase{"systemLanguage=\"EN-us\"", {"en"}, "first"},
        SwitchCase{"systemLanguage=\"en\"", {"en-GB"}, "fallback"},
        SwitchCase{"systemLanguage=\"english\"", {"en"}, "fallback"},
        SwitchCase{"systemLanguage=\"fr\"", {"en"}, "fallback"}, SwitchCase{"systemLanguage=\"fr\"", {"de"}, "second"},
        SwitchCase{"systemLanguage=\"fr\"", {"fr", "en"}, "first"}, SwitchCase{"systemLanguage=\"\"", {"en"}, "fallback"},
        SwitchCase{"requiredExtensions=\"http://example.org/ext\"", {"en"}, "fallback"},
        SwitchCase{"requiredExtensions=\"\"", {"en"}, "fallback"},
        SwitchCase{"requiredFeatures=\"http://www.w3.org/TR/SVG11/feature#Shape\"", {"en"}, "first"},
        SwitchCase{"requiredFeatures=\"http://www.w3.org/TR/SVG11/feature#Shape "
                   "http://www.w3.org/TR/SVG11/feature#Font\"",
                   {"en"}, "fallback"},
        SwitchCase{"requiredFeatures=\"\"", {"en"}, "fallback"}));

// Relies on French not being among the languages that the fixture's read asks for.
TEST(SwitchTest, AConditionOutsideASwitchHidesTheElement)
{
    auto file = read("<rect id=\"t\" systemLanguage=\"fr\" width=\"1\" height=\"1\"/>");
    EXPECT_EQ(file.document->layers().front()->root->first_child, nullptr);
}

} // namespace

namespace {

// Illustrator's export: its namespaces by internal entities, its art in a
// switch behind a foreignObject only Illustrator reads.
TEST(IllustratorExportTest, DrawsTheArtBehindItsPrivateData)
{
    // The SVG namespace itself comes from an entity, so entities in attribute values must be
    // expanded before any element can be recognized. The foreignObject requires an extension the
    // reader does not support, so the switch goes on to the g.
    const std::string text = R"svg(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
	<!ENTITY ns_ai "http://ns.adobe.com/AdobeIllustrator/10.0/">
	<!ENTITY ns_svg "http://www.w3.org/2000/svg">
]>
<svg xmlns:i="&ns_ai;" xmlns="&ns_svg;" width="200px" height="100px" viewBox="0 0 200 100">
<style type="text/css">
	.st0{fill:none;stroke:#000000;stroke-miterlimit:10;}
	.st1{fill:#E30613;}
</style>
<switch>
	<foreignObject requiredExtensions="&ns_ai;" x="0" y="0" width="1" height="1"><i:pgfRef/></foreignObject>
	<g i:extraneous="self">
		<rect id="die" x="0.5" y="0.5" class="st0" width="199" height="99"/>
		<circle id="dot" class="st1" cx="100" cy="50" r="30"/>
	</g>
</switch>
</svg>
)svg";
    auto file = formats::read_svg(text, "label.svg");
    const simhost::Art& dot = named(file, "dot");
    ASSERT_TRUE(dot.style->fill_paint);
    // The color comes from the class rule .st1: 0xE3 is 227, and 227 / 255 is about 0.89.
    EXPECT_NEAR(dot.style->fill.color.c.three.red, 0xE3 / 255.0, 1e-6);
    EXPECT_FALSE(named(file, "die").style->fill_paint);
    // The foreignObject was passed over by the switch, so it must not be reported as unprinted.
    EXPECT_TRUE(file.warnings.empty());
}

} // namespace

namespace {

TEST(TextPercentTest, TextIsPlacedByPercentagesOfTheNearestViewport)
{
    // The nested viewport is 40 x 20 px at (10, 10): 50% across is 20 px in
    // it, 30 px on the page.
    auto file = read("<text id=\"outer\" x=\"50%\" y=\"50%\">A</text>"
                     "<svg x=\"10\" y=\"10\" width=\"40\" height=\"20\" overflow=\"visible\">"
                     "<text id=\"inner\" x=\"50%\" y=\"100%\">B</text></svg>");
    const simhost::Art& outer = named(file, "outer");
    const simhost::Art& inner = named(file, "inner");
    ASSERT_TRUE(outer.text() && inner.text());
    EXPECT_NEAR(outer.text()->placement.tx, 37.5f, 1e-3);
    EXPECT_NEAR(outer.text()->placement.ty, 37.5f, 1e-3);
    EXPECT_NEAR(inner.text()->placement.tx, 22.5f, 1e-3);
    // 100% of the nested 20 px, plus its offset of 10, is 30 px or 22.5 pt below the page's top
    // edge at 75 pt.
    EXPECT_NEAR(inner.text()->placement.ty, 75 - 22.5f, 1e-3);
}

} // namespace
