// The reader's document: paint styles, layers, clipping groups, swatches,
// ruler units, the die, and malformed files.
#include <gtest/gtest.h>

#include "formats/die_finder.h"
#include "formats/format_error.h"
#include "simhost/document/text_data.h"
#include "svg_fixture.h"

using formats_test::bounds;
using formats_test::read;
using formats_test::top;

namespace {

// Names are copied out in the order the document holds its swatches, so a comparison with the
// result checks order as well as content. The const_cast lets a const document reach swatches();
// the loop only reads.
std::vector<std::string> swatch_names(const simhost::Document& document)
{
    std::vector<std::string> names;
    for (const auto& s : const_cast<simhost::Document&>(document).swatches()) names.push_back(s.name);
    return names;
}

} // namespace

TEST(SvgStyleTest, FillStrokeWidthDashesCapsAndJoins)
{
    // The path is a single open segment, enough to carry a style. The dash list has three entries
    // on purpose, so that it must be doubled.
    auto file = read("<path d=\"M0 0 H10\" fill=\"#ff8000\" stroke=\"device-cmyk(0.1 0.2 0.3 0.4)\" "
                     "stroke-width=\"4\" stroke-dasharray=\"2 1 3\" stroke-linecap=\"round\" "
                     "stroke-linejoin=\"bevel\" stroke-miterlimit=\"7\"/>");
    const HostPathStyle& s = top(file).style;
    ASSERT_TRUE(s.fill_paint);
    EXPECT_EQ(s.fill.color.kind, kHostThreeColor);
    // #ff8000 has green 0x80, which is 128 of 255, about 0.502; near rather than equal because the
    // fraction is rounded.
    EXPECT_NEAR(s.fill.color.c.three.green, 128 / 255.0, 1e-6);
    ASSERT_TRUE(s.stroke_paint);
    EXPECT_EQ(s.stroke.color.kind, kHostFourColor);
    EXPECT_FLOAT_EQ(s.stroke.color.c.four.black, 0.4f);
    EXPECT_FLOAT_EQ(s.stroke.width, 3); // 4 px
    // An odd dash list is repeated to make it even; lengths in points.
    ASSERT_EQ(s.stroke.dash.count, 6);
    // 2 1 3 px becomes 1.5 0.75 2.25 pt at 0.75 pt to the px, then the same three again. Index 2
    // is the end of the first copy and index 3 the start of the second, so this pair checks both
    // the scaling and the repeat.
    EXPECT_FLOAT_EQ(s.stroke.dash.array[2], 2.25f);
    EXPECT_FLOAT_EQ(s.stroke.dash.array[3], 1.5f);
    EXPECT_EQ(s.stroke.cap, 1);
    EXPECT_EQ(s.stroke.join, 2);
    // The miter limit is a ratio, not a length, so 7 stays 7 where the width above went from 4 to
    // 3.
    EXPECT_FLOAT_EQ(s.stroke.miter_limit, 7);
}

TEST(SvgStyleTest, StyleAttributeBeatsStyleSheetBeatsPresentationAttribute)
{
    // Each competing source gives a different colour, so the colour that arrives tells which
    // source won. The third rectangle has no paint of its own and shows what comes down from the
    // group.
    auto file = read("<style>.ink { fill: #00ff00; stroke: blue } #special { fill: #0000ff }</style>"
                     "<g fill=\"red\" stroke-width=\"2\">"
                     "<rect class=\"ink\" fill=\"yellow\" width=\"1\" height=\"1\"/>"
                     "<rect class=\"ink\" id=\"special\" style=\"fill:white;stroke:none\" width=\"1\" height=\"1\"/>"
                     "<rect width=\"1\" height=\"1\"/></g>");
    simhost::Art& group = top(file);
    const simhost::Art& by_class = *group.first_child;
    const simhost::Art& by_style = *by_class.next;
    const simhost::Art& inherited = *group.last_child;
    EXPECT_FLOAT_EQ(by_class.style->fill.color.c.three.green, 1);
    // Yellow also has green 1, so only red 0 proves that the .ink rule beat the fill attribute.
    EXPECT_FLOAT_EQ(by_class.style->fill.color.c.three.red, 0);
    EXPECT_TRUE(by_class.style->stroke_paint);
    // The group's 2 px at 0.75 pt to the px. No rule or attribute on the rectangle sets a width.
    EXPECT_FLOAT_EQ(by_class.style->stroke.width, 1.5f); // inherited from the group
    EXPECT_FLOAT_EQ(by_style.style->fill.color.c.three.blue, 1);
    // The #special rule's blue would pass the check before this one too; red 1 can only come from
    // the white of the style attribute.
    EXPECT_FLOAT_EQ(by_style.style->fill.color.c.three.red, 1);
    // The .ink rule gives this rectangle a blue stroke, and stroke:none in the style attribute
    // takes it away.
    EXPECT_FALSE(by_style.style->stroke_paint);
    EXPECT_FLOAT_EQ(inherited.style->fill.color.c.three.red, 1);
    EXPECT_FLOAT_EQ(inherited.style->fill.color.c.three.green, 0);
}

TEST(SvgStyleTest, RegistrationInkAndCurrentColor)
{
    auto file = read("<rect width=\"5\" height=\"5\" fill=\"#000\" tessarion:fill=\"registration\" "
                     "color=\"#123456\" stroke=\"currentColor\"/>");
    const HostPathStyle& s = top(file).style;
    // The tessarion:fill attribute wins over the plain fill, so the #000 beside it does not end up
    // as a three-component black.
    EXPECT_EQ(s.fill.color.kind, kHostCustomColor);
    EXPECT_EQ(s.fill.color.c.custom.custom_id, file.document->registration_color().c.custom.custom_id);
    // currentColor takes the element's own color attribute: 0x12 is 18, so red is 18/255, about
    // 0.07.
    EXPECT_NEAR(s.stroke.color.c.three.red, 0x12 / 255.0, 1e-6);
}

TEST(SvgLayerTest, InkscapeLayersWithTheirStateAndTheCurrentLayer)
{
    // current-layer refers to a layer by its id, "art", not by its label, "Art", and here it comes
    // before the layer it points to.
    auto file = read("<sodipodi:namedview inkscape:current-layer=\"art\"/>"
                     "<g inkscape:groupmode=\"layer\" inkscape:label=\"Die\" sodipodi:insensitive=\"true\">"
                     "<rect width=\"10\" height=\"10\"/></g>"
                     "<g inkscape:groupmode=\"layer\" id=\"art\" inkscape:label=\"Art\"><circle r=\"3\"/></g>"
                     "<g inkscape:groupmode=\"layer\" inkscape:label=\"Notes\" style=\"display:none\">"
                     "<g inkscape:label=\"sub\"><rect width=\"1\" height=\"1\"/></g></g>");
    auto& layers = file.document->layers();
    // Three and not four: the inner group labelled "sub" has no groupmode, so it becomes art
    // inside the Notes layer.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->name, "Die");
    EXPECT_TRUE(layers[0]->locked);
    EXPECT_FALSE(layers[0]->hidden);
    EXPECT_EQ(layers[1]->name, "Art");
    EXPECT_FALSE(layers[1]->locked);
    EXPECT_TRUE(layers[2]->hidden);
    // Compared by address, so it must be the very layer in the list and not an equal copy.
    EXPECT_EQ(&file.document->current_layer(), layers[1].get());
    ASSERT_NE(layers[2]->root->first_child, nullptr);
    EXPECT_EQ(layers[2]->root->first_child->name(), "sub");
}

TEST(SvgLayerTest, HiddenAndLockedElements)
{
    auto file = read("<rect display=\"none\" width=\"1\" height=\"1\"/>"
                     "<rect sodipodi:insensitive=\"true\" width=\"1\" height=\"1\"/>");
    simhost::Art& locked = top(file);
    // An element with display none is still read: it stays in the tree before its sibling, marked
    // hidden, instead of being dropped.
    EXPECT_TRUE(locked.prev->attributes & kHostArtHidden);
    EXPECT_TRUE(locked.attributes & kHostArtLocked);
    EXPECT_FALSE(locked.attributes & kHostArtHidden);
}

TEST(SvgClipTest, ClipPathMakesAClippingGroupWithTheClipOnTop)
{
    auto file = read("<clipPath id=\"c\"><circle cx=\"50\" cy=\"50\" r=\"10\"/></clipPath>"
                     "<g clip-path=\"url(#c)\" id=\"logo\"><rect width=\"100\" height=\"100\" fill=\"red\"/>"
                     "<rect width=\"10\" height=\"10\"/></g>"
                     "<rect width=\"20\" height=\"20\" clip-path=\"url(#c)\"/>");
    // The logo group was written before the clipped rectangle, so it is the sibling just below the
    // topmost art.
    simhost::Art& group = *top(file).prev;
    ASSERT_EQ(group.type, kHostGroupArt);
    EXPECT_TRUE(group.clipped);
    EXPECT_EQ(group.name(), "logo");
    ASSERT_NE(group.last_child, nullptr);
    const simhost::Art& clip = *group.last_child;
    EXPECT_TRUE(clip.style->clip);
    // SVG fills a shape black when no fill is given; the circle loses that paint when it serves as
    // a clip.
    EXPECT_FALSE(clip.style->fill_paint);
    EXPECT_FALSE(clip.style->stroke_paint);
    // The circle's left edge is at 50 - 10 = 40 px, which is 30 pt.
    EXPECT_NEAR(bounds(clip).left, 30, 0.01);
    EXPECT_FALSE(group.first_child->style->clip);

    // A clipped leaf is wrapped in a clipping group of its own.
    simhost::Art& wrapped = top(file);
    ASSERT_EQ(wrapped.type, kHostGroupArt);
    EXPECT_TRUE(wrapped.clipped);
    EXPECT_EQ(wrapped.first_child->type, kHostPathArt);
    EXPECT_TRUE(wrapped.last_child->style->clip);
}

TEST(SvgSwatchTest, NamedColorsFirstThenColorsInOrderOfFirstUse)
{
    auto file = read(
        "<defs>"
        "<linearGradient id=\"g1\" inkscape:swatch=\"solid\" inkscape:label=\"PANTONE 185 C\" tessarion:spot=\"true\">"
        "<stop offset=\"0\" style=\"stop-color:#e4002b icc-color(cmyk, 0, 0.91, 0.76, 0)\"/></linearGradient>"
        "<linearGradient id=\"Gold\" inkscape:swatch=\"solid\"><stop stop-color=\"device-cmyk(0 0.2 0.8 0.1)\"/>"
        "</linearGradient></defs>"
        "<rect width=\"1\" height=\"1\" fill=\"#00ff00\" stroke=\"url(#g1)\"/>"
        "<rect width=\"1\" height=\"1\" fill=\"url(#Gold)\" stroke=\"device-cmyk(1 0 0 0)\"/>"
        "<rect width=\"1\" height=\"1\" fill=\"#00ff00\" stroke=\"registration\"/>"
        "<rect width=\"1\" height=\"1\" fill=\"white\"/>");
    simhost::Document& doc = *file.document;
    // Two fixed entries come first, then the two solid gradients in file order, then plain colours
    // as the art uses them. "Gold" has no label and goes by its id. The second #00ff00 and the
    // registration stroke add nothing, being listed already, so the white fill comes last.
    EXPECT_EQ(swatch_names(doc), (std::vector<std::string>{"[None]", "[Registration]", "PANTONE 185 C", "Gold",
                                                            "R=0 G=255 B=0", "C=100 M=0 Y=0 K=0", "R=255 G=255 B=255"}));
    const HostColor spot = doc.swatches()[2].color;
    ASSERT_EQ(spot.kind, kHostCustomColor);
    const simhost::CustomColor* custom = doc.custom_color(spot.c.custom.custom_id);
    // Fatal, because the checks below read through this pointer.
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->name, "PANTONE 185 C");
    EXPECT_FALSE(custom->registration);
    // The alternate comes from the four icc-color components, not from the #e4002b written before
    // them.
    EXPECT_FLOAT_EQ(custom->alternate.magenta, 0.91f);
    EXPECT_FLOAT_EQ(custom->alternate.yellow, 0.76f);
    // Art painted with the swatch paints with its custom color.
    const simhost::Art& first = *doc.layers().front()->root->first_child;
    EXPECT_EQ(first.style->stroke.color.kind, kHostCustomColor);
    EXPECT_EQ(first.style->stroke.color.c.custom.custom_id, spot.c.custom.custom_id);
    // Gold lacks tessarion:spot, so its swatch holds the plain four-component colour and no custom
    // ink.
    EXPECT_EQ(doc.swatches()[3].color.kind, kHostFourColor);
    EXPECT_FLOAT_EQ(doc.swatches()[3].color.c.four.yellow, 0.8f);
}

TEST(SvgSwatchTest, GradientLinkedToASwatchPaintsWithTheSwatch)
{
    // What Inkscape writes when an object is painted with a swatch.
    auto file = read("<defs><linearGradient id=\"sw\" inkscape:swatch=\"solid\" inkscape:label=\"Spot\" "
                     "tessarion:spot=\"true\"><stop stop-color=\"#ff0000\"/></linearGradient>"
                     "<linearGradient id=\"own\" xlink:href=\"#sw\" x1=\"0\" x2=\"1\"/></defs>"
                     "<rect width=\"5\" height=\"5\" fill=\"url(#own)\"/>");
    // The fill names "own", which has no stops and only links to "sw"; the paint has to be found
    // through that link.
    const HostColor& fill = top(file).style->fill.color;
    ASSERT_EQ(fill.kind, kHostCustomColor);
    EXPECT_EQ(file.document->custom_color(fill.c.custom.custom_id)->name, "Spot");
    // [None], [Registration] and Spot. Neither the linking gradient nor the stop's #ff0000 becomes
    // a swatch of its own.
    EXPECT_EQ(file.document->swatches().size(), 3u);
}

TEST(SvgUnitsTest, RulerUnitsFromTheFileUnlessOverridden)
{
    EXPECT_EQ(read("", "width=\"100mm\" height=\"50mm\"").document->ruler_units(), kHostRulerMillimeters);
    EXPECT_EQ(read("", "width=\"4in\" height=\"2in\"").document->ruler_units(), kHostRulerInches);
    // The namedview's unit beats the unit of the width: centimeters, though the size is written in
    // mm.
    EXPECT_EQ(read("<sodipodi:namedview inkscape:document-units=\"cm\"/>", "width=\"100mm\" height=\"50mm\"")
                  .document->ruler_units(),
              kHostRulerCentimeters);
    // A size without a unit gives points.
    EXPECT_EQ(read("", "width=\"100\" height=\"50\"").document->ruler_units(), kHostRulerPoints);
    formats::SvgReadOptions options;
    options.ruler_units = kHostRulerPicas;
    // read_svg is called directly here to pass the options. The option beats the mm that decided
    // the first case.
    EXPECT_EQ(formats::read_svg(formats_test::svg("", "width=\"100mm\" height=\"50mm\""), "l.svg", options)
                  .document->ruler_units(),
              kHostRulerPicas);
}

TEST(SvgTextTest, TextBecomesATextObjectWithRunsOnItsBaseline)
{
    auto file = read("<text x=\"10\" y=\"50\" font-size=\"12\" fill=\"blue\">Hello  <tspan fill=\"red\">world</tspan></text>"
                     "<text x=\"50\" y=\"20\" font-size=\"8\" text-anchor=\"end\">"
                     "<tspan sodipodi:role=\"line\" x=\"50\" y=\"20\">Two</tspan>"
                     "<tspan sodipodi:role=\"line\" x=\"50\" y=\"30\">lines</tspan></text>");
    simhost::Art& two = top(file);
    simhost::Art& hello = *two.prev;
    ASSERT_EQ(hello.type, kHostTextArt);
    const simhost::TextData& text = *hello.text();
    ASSERT_EQ(text.runs.size(), 2u);
    EXPECT_EQ(text.runs[0].characters, "Hello");
    // The two spaces stand in the outer text, before the tspan, yet the one that remains goes to
    // the start of the second run.
    EXPECT_EQ(text.runs[1].characters, " world"); // spaces collapsed, kept between the words
    EXPECT_FLOAT_EQ(text.runs[0].font_size, 9);  // 12 px
    // The outer fill is blue, with red 0, so this shows the tspan's own paint.
    EXPECT_FLOAT_EQ(text.runs[1].paint.fill.color.c.three.red, 1);
    // The baseline starts at (10, 50) px: (7.5, 37.5) pt, v upward.
    EXPECT_FLOAT_EQ(text.placement.a, 1);
    EXPECT_FLOAT_EQ(text.placement.d, 1);
    EXPECT_FLOAT_EQ(text.placement.tx, 7.5f);
    // Vertical positions count up from the bottom of a 75 pt page: 75 - 50 * 0.75 = 37.5.
    EXPECT_FLOAT_EQ(text.placement.ty, 37.5f);
    // Each line of multi-line text stands where it says, a run of its own;
    // text-anchor end puts each line's end at its point.
    ASSERT_EQ(two.text()->runs.size(), 2u);
    EXPECT_EQ(two.text()->runs[0].characters, "Two");
    EXPECT_EQ(two.text()->runs[1].characters, "lines");
    ASSERT_EQ(two.text()->runs[1].placements.size(), 1u);
    EXPECT_TRUE(two.text()->runs[1].placements[0].has_y);
    // The value is relative to the first line's baseline and negative because v points up: from 20
    // to 30 px is 10 px, or 7.5 pt, down.
    EXPECT_NEAR(two.text()->runs[1].placements[0].y, -7.5, 1e-9); // 10 px lower
    const HostRect r = bounds(two);
    // Both lines end at x = 50 px, which is 37.5 pt, so the right edge of the whole object lies
    // there.
    EXPECT_NEAR(r.right, 37.5f, 0.01);
    EXPECT_LT(r.bottom, 75 - 30 * 0.75) << "the second line's descent, below its baseline";
}

TEST(DieTest, NamedElementThenDieIdThenTheEnclosingRectangle)
{
    const std::string body = "<rect id=\"frame\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"black\"/>"
                             "<rect id=\"inner\" x=\"10\" y=\"10\" width=\"20\" height=\"20\"/>"
                             "<circle cx=\"50\" cy=\"50\" r=\"30\"/>";
    auto file = read(body);
    // With no name given and no element called "die", the choice falls to the rectangle around
    // everything else. "inner" is a rectangle too but does not enclose the circle.
    EXPECT_EQ(formats::find_die(file).name(), "frame");
    // A name given by the caller decides alone: "inner" is taken although it encloses nothing.
    EXPECT_EQ(formats::find_die(file, "inner").name(), "inner");
    // The added path is a small triangle. Its label is enough to win over "frame", which still
    // encloses the rest.
    auto labelled = read(body + "<path inkscape:label=\"die\" d=\"M0 0 H5 V5 Z\"/>");
    EXPECT_EQ(formats::find_die(labelled).name(), "die");
}

TEST(DieTest, NoDieIsAClearError)
{
    // An initializer_list of strings; its elements live as long as the variable, so the references
    // in the loop stay valid. In the first case the circle spans 20 to 80 px while the rectangle
    // ends at 10.
    auto cases = {
        // Nothing encloses the circle.
        std::string("<rect width=\"10\" height=\"10\"/><circle cx=\"50\" cy=\"50\" r=\"30\"/>"),
        // Two rectangles enclose everything: no way to choose.
        std::string("<rect width=\"100\" height=\"100\"/><rect width=\"100\" height=\"100\"/>"),
        // A rounded rectangle is not a die.
        std::string("<rect width=\"100\" height=\"100\" rx=\"5\"/><circle cx=\"50\" cy=\"50\" r=\"3\"/>"),
    };
    for (const auto& body : cases) {
        auto file = read(body);
        try {
            formats::find_die(file);
            // Reached only when nothing was thrown. It records a failure without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "a die was found in " << body;
        } catch (const formats::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("no die"), std::string::npos) << e.what();
        }
    }
    auto file = read("<rect width=\"10\" height=\"10\"/>");
    // A name that matches nothing is an error, with no falling back to the rectangle that is
    // there.
    EXPECT_THROW(formats::find_die(file, "missing"), formats::FormatError);
}

// Here text is the whole file, unlike the other tests, where read() is given only a body. The name
// becomes part of the test's name, so it must be unique and hold only characters googletest
// accepts there.
struct MalformedCase {
    const char* name;
    std::string text;
    const char* where; // what the message must hold
};

class MalformedSvgTest : public testing::TestWithParam<MalformedCase> {};

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedSvgTest,
    testing::Values(
        MalformedCase{"NotXml", "this is not xml", "label.svg:1:"},
        MalformedCase{"UnclosedTag", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>\n<rect/>\n</svg>", "label.svg:4:"},
        MalformedCase{"Empty", "", "label.svg"},
        MalformedCase{"NotSvg", "<html/>", "root element is <html>"},
        // A bad path, transform or length is a warning (svg_errors_test.cpp).
        MalformedCase{"NoSize", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"10\"/>", "no size"},
        MalformedCase{"BadViewBox",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 0 0\"/>",
                      "viewBox"}),
    [](const testing::TestParamInfo<MalformedCase>& case_info) { return case_info.param.name; });

TEST_P(MalformedSvgTest, IsAClearErrorWithTheLine)
{
    try {
        // The second argument is the name the file goes by in messages; the cases that expect
        // "label.svg" depend on it.
        formats::read_svg(GetParam().text, "label.svg");
        ADD_FAILURE() << "read without error";
    } catch (const formats::FormatError& e) {
        // The whole message is printed on failure, since the search alone would not show what was
        // said instead.
        EXPECT_NE(std::string(e.what()).find(GetParam().where), std::string::npos) << e.what();
    }
}
