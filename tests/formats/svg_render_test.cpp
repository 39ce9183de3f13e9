// The reader's CSS and structure as rsvg-convert draws them: small files
// read into the document and previewed over the page, beside rsvg's render
// of the same file at the same size (96 dpi, where a user unit is a pixel
// and an inch 96 of them, as CSS has it).  Pixels may differ at edges,
// where the two renderers smooth differently: no more than 0.1% of them
// by more than a quarter of the range in any channel.
//
// rsvg 2.54 neither clips a symbol to the viewport of its use nor passes a
// use's size to the svg it shows, as SVG says; those are tested on the
// document alone (svg_structure_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/png_writer.h"
#include "raster_files.h"
#include "svg_fixture.h"

namespace {

struct RenderCase {
    const char* name;
    const char* body; // in a 200 x 100 px page
};

class RenderTest : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderTest, LooksAsRsvgDrawsIt)
{
    const auto& c = GetParam();
    const auto folder = formats_test::scratch_folder(std::string("render-") + c.name);
    const std::string text =
        formats_test::svg(c.body, "width=\"200\" height=\"100\"");
    {
        std::ofstream(folder / "label.svg") << text;
    }
    auto file = formats::read_svg(text, "label.svg");
    {
        std::ofstream out(folder / "ours.png", std::ios::binary);
        formats::PngOptions options;
        options.pixels_per_point = 96.0 / 72;
        formats::write_png(*file.document, file.document->page, out, options);
    }
    ASSERT_EQ(formats_test::run("rsvg-convert --dpi-x 96 --dpi-y 96 -b white -o '" + (folder / "rsvg.png").string() +
                                "' '" + (folder / "label.svg").string() + "'"),
              0);
    const auto ours = formats_test::read_png(folder / "ours.png");
    const auto theirs = formats_test::read_png(folder / "rsvg.png");
    ASSERT_EQ(ours.width, 200);
    ASSERT_EQ(ours.height, 100);
    ASSERT_EQ(theirs.width, ours.width);
    ASSERT_EQ(theirs.height, ours.height);
    int differing = 0, inked = 0;
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const uint32_t a = ours.at(x, y), b = theirs.at(x, y);
            if (b != 0xFFFFFFu) ++inked;
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 64) {
                    ++differing;
                    break;
                }
        }
    EXPECT_GT(inked, 200) << c.name << ": the fixture draws next to nothing";
    EXPECT_LE(differing, ours.width * ours.height / 1000) << c.name << ": see " << folder;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RenderTest,
    testing::Values(
        RenderCase{"nested_svg_clipped",
                   "<svg x=\"20\" y=\"20\" width=\"60\" height=\"60\" viewBox=\"0 0 10 10\">"
                   "<circle cx=\"5\" cy=\"5\" r=\"8\" fill=\"#0000ff\"/><rect width=\"50%\" height=\"20%\" "
                   "fill=\"#ff0000\"/></svg>"
                   "<svg x=\"110\" y=\"10\" width=\"60\" height=\"60\" overflow=\"visible\">"
                   "<circle cx=\"30\" cy=\"30\" r=\"40\" fill=\"#00aa00\"/></svg>"},
        RenderCase{"markers",
                   "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"4\" "
                   "markerHeight=\"4\" orient=\"auto-start-reverse\"><path d=\"M0 0 L10 5 L0 10 z\" "
                   "fill=\"context-stroke\"/></marker>"
                   "<marker id=\"dot\" markerWidth=\"8\" markerHeight=\"8\" refX=\"4\" refY=\"4\" "
                   "markerUnits=\"userSpaceOnUse\"><circle cx=\"4\" cy=\"4\" r=\"5\" fill=\"#ff0000\"/></marker>"
                   "</defs><path d=\"M20 80 L60 20 L100 80 Q140 20 180 60\" fill=\"none\" stroke=\"#0000ff\" "
                   "stroke-width=\"3\" marker-start=\"url(#arrow)\" marker-mid=\"url(#dot)\" "
                   "marker-end=\"url(#arrow)\"/>"},
        RenderCase{"selectors",
                   "<style>g > rect { fill: #0000ff } rect:nth-child(2n) { fill: #ff0000 } "
                   "rect[data-ink^=sp] { fill: #00aa00 !important } .a.b { fill: #000000 } "
                   "#plain, rect:first-child + rect + rect { stroke: #ff00ff; stroke-width: 4 }</style>"
                   "<g><rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/><rect x=\"50\" y=\"10\" width=\"30\" "
                   "height=\"30\"/><rect x=\"90\" y=\"10\" width=\"30\" height=\"30\" class=\"a b\"/>"
                   "<rect x=\"130\" y=\"10\" width=\"30\" height=\"30\" data-ink=\"spot\" style=\"fill:#000\"/></g>"
                   "<rect id=\"plain\" x=\"10\" y=\"60\" width=\"30\" height=\"30\" fill=\"#ffaa00\"/>"},
        RenderCase{"current_color_and_css_transform",
                   "<g color=\"#ff0000\" fill=\"currentColor\"><rect width=\"40\" height=\"40\" x=\"10\" y=\"10\"/>"
                   "<rect color=\"#0000ff\" width=\"40\" height=\"40\" x=\"60\" y=\"10\"/></g>"
                   "<rect width=\"30\" height=\"30\" style=\"transform: translate(150px, 20px) rotate(30deg)\" "
                   "fill=\"#00aa00\"/>"},
        RenderCase{"switch_and_units",
                   "<switch><rect requiredExtensions=\"http://example.org/none\" width=\"200\" height=\"100\" "
                   "fill=\"#ff0000\"/><g><rect x=\"10\" y=\"10\" width=\"1in\" height=\"20mm\" fill=\"#0000ff\"/>"
                   "<rect x=\"100\" y=\"10\" width=\"50%\" height=\"4pc\" fill=\"#00aa00\" rx=\"auto\" ry=\"10\"/>"
                   "</g></switch>"},
        // The stroke under the fill shows its outer half; at an opacity the
        // element composes as one, the stroke not showing through the fill.
        RenderCase{"paint_order",
                   "<rect x=\"15\" y=\"15\" width=\"50\" height=\"50\" fill=\"#ffdd00\" stroke=\"#0000ff\" "
                   "stroke-width=\"16\" paint-order=\"stroke\"/>"
                   "<rect x=\"85\" y=\"15\" width=\"50\" height=\"50\" style=\"fill:#ffdd00;stroke:#0000ff;"
                   "stroke-width:16;paint-order:stroke markers fill;opacity:0.5\"/>"
                   "<g style=\"paint-order:normal\"><rect x=\"150\" y=\"15\" width=\"30\" height=\"30\" "
                   "fill=\"#ffdd00\" stroke=\"#0000ff\" stroke-width=\"8\"/></g>"
                   // Markers between the fill and the stroke: under the stroke.
                   "<defs><marker id=\"dot\" markerWidth=\"16\" markerHeight=\"16\" refX=\"8\" refY=\"8\" "
                   "markerUnits=\"userSpaceOnUse\"><circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#ff0000\"/>"
                   "</marker></defs><path d=\"M10 85 L60 85 L110 85 L160 85 L160 95 Z\" fill=\"#00cc00\" "
                   "stroke=\"#0000ff\" stroke-width=\"6\" marker-mid=\"url(#dot)\" "
                   "style=\"paint-order:fill markers stroke\"/>"},
        // An element drawn as several objects composes as one at its
        // opacity: a stroke drawn as its outline over the fill, markers.
        RenderCase{"opacity_of_an_element_in_pieces",
                   "<rect x=\"20\" y=\"20\" width=\"50\" height=\"50\" fill=\"#ffdd00\" stroke=\"#0000ff\" "
                   "stroke-width=\"14\" opacity=\"0.5\" transform=\"matrix(1 0 0.4 1 -10 0)\"/>"
                   "<defs><marker id=\"dot\" markerWidth=\"16\" markerHeight=\"16\" refX=\"8\" refY=\"8\" "
                   "markerUnits=\"userSpaceOnUse\"><circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#ff0000\"/>"
                   "</marker></defs><path d=\"M100 50 L140 50 L180 50\" fill=\"none\" stroke=\"#0000ff\" "
                   "stroke-width=\"8\" marker-mid=\"url(#dot)\" opacity=\"0.5\"/>"},
        // A shape that paints only its stroke stands in the stroke's place:
        // over it the markers, under them the markers of the normal order.
        RenderCase{"paint_order_of_a_stroke_alone",
                   "<defs><marker id=\"dot\" markerWidth=\"16\" markerHeight=\"16\" refX=\"8\" refY=\"8\" "
                   "markerUnits=\"userSpaceOnUse\"><circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#ff0000\"/>"
                   "</marker></defs><path d=\"M10 30 L60 30 L110 30 L160 30 L190 30\" fill=\"none\" "
                   "stroke=\"#0000ff\" stroke-width=\"8\" marker-mid=\"url(#dot)\" "
                   "style=\"paint-order:stroke markers fill\"/>"
                   "<path d=\"M10 70 L60 70 L110 70 L160 70 L190 70\" fill=\"none\" stroke=\"#0000ff\" "
                   "stroke-width=\"8\" marker-mid=\"url(#dot)\" style=\"paint-order:markers\"/>"},
        // Small text at places between pixels, as the plate has it: neither
        // moved to whole pixels nor hinted.
        RenderCase{"small_text_between_pixels",
                   "<text x=\"10.3\" y=\"30.4\" style=\"font-size:9px;font-family:DejaVu Sans\">Hamburgefonstiv "
                   "EEE 0123</text><text x=\"10.6\" y=\"55.7\" style=\"font-size:11px;font-family:DejaVu Sans\">"
                   "Example Use HHH lll</text><text x=\"20.45\" y=\"80.25\" style=\"font-size:7px;"
                   "font-family:DejaVu Sans\">small print, set exactly 4567</text>"}));

} // namespace

namespace {

// Inkscape's own sample of its markers (the inkscape package's examples):
// every marker it names is drawn, and the whole prints as rsvg draws it.
TEST(InkscapeMarkersTest, TheShippedMarkerSamplePrintsItsMarkers)
{
    const std::filesystem::path sample = "/usr/share/inkscape/examples/markers.svg";
    ASSERT_TRUE(std::filesystem::exists(sample)) << "tools/install-deps installs inkscape";
    auto file = formats::read_svg_file(sample);
    for (const auto& warning : file.warnings) ADD_FAILURE() << warning.element << ": " << warning.message;
    const auto folder = formats_test::scratch_folder("inkscape-markers");
    {
        std::ofstream out(folder / "ours.png", std::ios::binary);
        formats::PngOptions options;
        options.pixels_per_point = 96.0 / 72;
        formats::write_png(*file.document, file.document->page, out, options);
    }
    ASSERT_EQ(formats_test::run("rsvg-convert --dpi-x 96 --dpi-y 96 -b white -o '" + (folder / "rsvg.png").string() +
                                "' '" + sample.string() + "'"),
              0);
    const auto ours = formats_test::read_png(folder / "ours.png");
    const auto theirs = formats_test::read_png(folder / "rsvg.png");
    ASSERT_GT(ours.width, 0);
    ASSERT_EQ(theirs.width, ours.width);
    ASSERT_EQ(theirs.height, ours.height);
    int differing = 0, inked = 0;
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const uint32_t a = ours.at(x, y), b = theirs.at(x, y);
            if (b != 0xFFFFFFu) ++inked;
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 64) {
                    ++differing;
                    break;
                }
        }
    EXPECT_GT(inked, 5000);
    EXPECT_LE(differing, ours.width * ours.height / 1000) << "see " << folder;
}

} // namespace
