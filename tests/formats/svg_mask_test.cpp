// Masks as SVG defines them, drawn by us as rsvg-convert draws the same
// file: the preview through cairo's masks, the PDF through soft masks; in
// the document a group holding the art and, on top, its mask.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/json_writer.h"
#include "formats/format_error.h"
#include "formats/out/color_management.h"
#include "formats/pdf_writer.h"
#include "formats/separations_writer.h"
#include "formats/svg_writer.h"
#include "simhost/document/selection.h"

#include "render_compare.h"
#include "svg_fixture.h"

namespace {

// The name becomes part of the test's name, so it is limited to letters, digits and underscores
// and must be unique in the table.
struct MaskCase {
    const char* name;
    const char* body;
};

// The expected picture comes from rsvg-convert, so a case states no result. By the SVG rules
// "region_in_box_units" shows x 20..50, half of the 60 wide box.
// "region_and_content_in_user_space" leaves 30..70 by 10..60, where region, content and shape
// overlap. "content_in_box_units" stretches the circle over the 80 x 40 box into an ellipse of
// radii 32 and 16. The masked element in a mask leaves 10..50 by 10..50.
const MaskCase kMaskCases[] = {
    {"luminance_white_and_gray",
     R"svg(<mask id="m"><rect x="10" y="10" width="40" height="80" fill="#fff"/>
        <rect x="50" y="10" width="40" height="80" fill="#808080"/></mask>
        <rect width="100" height="100" mask="url(#m)"/>)svg"},
    {"alpha_lets_a_black_shape_through",
     R"svg(<mask id="m" mask-type="alpha"><circle cx="50" cy="50" r="30"/></mask>
        <rect width="100" height="100" fill="red" mask="url(#m)"/>)svg"},
    {"luminance_of_black_hides",
     R"svg(<mask id="m"><circle cx="50" cy="50" r="30"/><rect x="10" y="10" width="20" height="20" fill="#fff"/></mask>
        <rect width="100" height="100" mask="url(#m)"/>)svg"},
    {"region_in_box_units",
     R"svg(<mask id="m" x="0" y="0" width="0.5" height="1"><rect width="100" height="100" fill="#fff"/></mask>
        <rect x="20" y="20" width="60" height="60" mask="url(#m)"/>)svg"},
    {"region_and_content_in_user_space",
     R"svg(<mask id="m" maskUnits="userSpaceOnUse" x="30" y="0" width="40" height="100">
        <rect width="100" height="60" fill="#fff"/></mask>
        <rect x="10" y="10" width="80" height="80" mask="url(#m)"/>)svg"},
    {"content_in_box_units",
     R"svg(<mask id="m" maskContentUnits="objectBoundingBox"><circle cx="0.5" cy="0.5" r="0.4" fill="#fff"/></mask>
        <rect x="10" y="30" width="80" height="40" mask="url(#m)"/>)svg"},
    {"a_group_masked_as_one",
     R"svg(<mask id="m"><rect width="100" height="100" fill="#808080"/></mask>
        <g mask="url(#m)"><rect x="10" y="10" width="60" height="60" fill="red"/>
        <rect x="30" y="30" width="60" height="60"/></g>)svg"},
    {"a_mask_and_a_clip_path",
     R"svg(<mask id="m"><rect width="60" height="100" fill="#fff"/></mask>
        <clipPath id="c"><circle cx="50" cy="50" r="35"/></clipPath>
        <rect width="100" height="100" mask="url(#m)" clip-path="url(#c)"/>)svg"},
    {"a_masked_element_in_a_mask",
     R"svg(<mask id="inner"><rect width="50" height="100" fill="#fff"/></mask>
        <mask id="m"><rect width="100" height="50" fill="#fff" mask="url(#inner)"/></mask>
        <rect x="10" y="10" width="80" height="80" mask="url(#m)"/>)svg"},
};

class MaskRendering : public testing::TestWithParam<MaskCase> {};

// One call renders the case in all its forms and counts, for each, the pixels that are off from
// the reference. The limits are a share of the pixels compared, so they follow the size of the
// picture.
TEST_P(MaskRendering, PreviewAndPdfDrawWhatRsvgDraws)
{
    const MaskCase& c = GetParam();
    const auto diff = formats_test::render_against_rsvg(formats_test::svg(c.body), "", std::string("mask_") + c.name);
    // With no pixels compared every limit below would be zero and every count would meet it; this
    // check stops such an empty run from passing.
    ASSERT_GT(diff.pixels, 0);
    EXPECT_LE(diff.preview_off, diff.pixels * formats_test::kOffShare) << "preview, of " << diff.pixels;
    EXPECT_LE(diff.pdf_off, diff.pixels * formats_test::kOffShare) << "pdf, of " << diff.pixels;
    EXPECT_LE(diff.svg_off, diff.pixels * formats_test::kOffShare) << "svg, of " << diff.pixels;
}

// The generator replaces the running index with the case's name, so a failure reads as
// .../a_mask_and_a_clip_path. GoogleTest accepts only alphanumeric characters and underscores
// here.
INSTANTIATE_TEST_SUITE_P(Cases, MaskRendering, testing::ValuesIn(kMaskCases),
                         [](const testing::TestParamInfo<MaskCase>& case_info) { return std::string(case_info.param.name); });

} // namespace

namespace {

using formats_test::run;

// The spot fill covers the whole label, so whatever varies on its plate comes from the mask: white
// over x 10..50, mid gray over 50..90, both for y 10..90, and nothing outside. The separation
// tests sample these zones by their coordinates, so moving a rect means moving the sample points
// too.
const char* kSpotMasked = R"svg(
<defs><linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" style="stop-color:#e4002b icc-color(cmyk, 0, 0.91, 0.76, 0)"/></linearGradient>
 <mask id="m"><rect x="10" y="10" width="40" height="80" fill="#fff"/>
  <rect x="50" y="10" width="40" height="80" fill="#808080"/></mask></defs>
<rect width="100" height="100" fill="url(#pms)" mask="url(#m)"/>)svg";

// The soft mask prints on the spot's plate as the mask says: the full ink
// under white, about half under mid gray, none outside; no other plate.
TEST(MaskSeparations, TheSpotPlateCarriesTheMaskedTints)
{
    formats::LabelFile label = formats_test::read(kSpotMasked);
    const auto folder = formats_test::scratch_folder("mask_separations");
    const auto pdf = folder / "plate.pdf";
    {
        // The stream lives in its own block so that it is flushed and closed before qpdf and
        // Ghostscript open the file.
        std::ofstream out(pdf, std::ios::binary);
        // The rectangle is the whole label in points, 100 px * 0.75 = 75, with the top at 75
        // because v grows upward.
        formats::write_pdf(*label.document, HostRect{0, 75, 75, 0}, out);
    }
    // The structure is checked first, so a malformed PDF fails here and not as odd tints further
    // down.
    ASSERT_EQ(run("qpdf --check '" + pdf.string() + "' > /dev/null"), 0);
    // At 72 dpi one pixel is one point, which is what the 0.75 in the sampling below relies on.
    // The tiffsep device writes a gray file for each ink, named after the output file with the ink
    // in parentheses.
    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" +
                  (folder / "p.tif").string() + "' '" + pdf.string() + "'"),
              0);
    const auto spot = formats_test::read_gray_tiff(folder / "p(PANTONE 185 C).tif");
    const auto black = formats_test::read_gray_tiff(folder / "p(Black).tif");
    // Both plates must have been read before they are sampled.
    ASSERT_GT(spot.width, 0);
    ASSERT_GT(black.width, 0);
    // Points of the label (px) at 72 dpi: 0.75 of a pixel each, y down.
    auto at = [](const formats_test::Gray& g, double x, double y) { return g.at(int(x * 0.75), int(y * 0.75)); };
    // The plates are gray with ink dark: 0 is full ink and 255 is bare. The point (30, 50) falls
    // on pixel (22, 37), inside the white rect, so nearly all the ink must be there.
    EXPECT_LT(at(spot, 30, 50), 16);                      // white: the whole ink
    EXPECT_NEAR(at(spot, 70, 50), 128, 24);                // mid gray: half of it
    EXPECT_GT(at(spot, 5, 50), 240);                       // outside the mask's art
    // Below the mask's rects, which end at y 90, so the fill is hidden here although the shape
    // itself reaches y 100.
    EXPECT_GT(at(spot, 70, 95), 240);
    // The same three zones on the black plate: outside, under white and under gray. Ink at the
    // last would mean that the mask's gray was printed as a color.
    for (double x : {5.0, 30.0, 70.0}) EXPECT_GT(at(black, x, 50), 240);
}

// The separations' own spot plate agrees with Ghostscript's: the masked
// tints, and a mask's inks on no plate.
TEST(MaskSeparations, TheSeparationsWriterPrintsTheMaskedTints)
{
    formats::LabelFile label = formats_test::read(kSpotMasked);
    // The mask's white and gray must add no ink of their own; the list is the four process inks
    // and then the spot.
    EXPECT_EQ(formats::plate_inks(*label.document),
              (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "PANTONE 185 C"}));
    const auto folder = formats_test::scratch_folder("mask_own_separations");
    {
        // Closed at the end of the block, before the PNG is read back.
        std::ofstream out(folder / "spot.png", std::ios::binary);
        formats::write_separation(*label.document, HostRect{0, 75, 75, 0}, "PANTONE 185 C", out);
    }
    const auto spot = formats_test::read_png(folder / "spot.png");
    ASSERT_GT(spot.width, 0);
    // Only the low byte of the packed pixel is used, and it is held to the same limits as
    // Ghostscript's plate in the test above.
    auto at = [&](double x, double y) { return int(spot.at(int(x * 0.75), int(y * 0.75)) & 0xFF); };
    EXPECT_LT(at(30, 50), 16);
    EXPECT_NEAR(at(70, 50), 128, 24);
    EXPECT_GT(at(5, 50), 240);
    EXPECT_GT(at(70, 95), 240);
}

// A soft mask is transparency: PDF/X-1a, which forbids it, refuses the plate.
TEST(MaskSeparations, PdfX1aRefusesAMaskedPlate)
{
    formats::LabelFile label = formats_test::read(kSpotMasked);
    formats::PdfOptions options;
    options.pdfx = {formats::pdf::PdfxLevel::x1a, true};
    options.color = formats::ColorManagement::load(formats::kDefaultOutputProfile,
                                                   formats::RenderingIntent::relative_colorimetric);
    std::ostringstream out;
    try {
        formats::write_pdf(*label.document, out, options);
        // Reached only if write_pdf returned without throwing, which is the failure this test is
        // for.
        ADD_FAILURE() << "a masked plate was written as PDF/X-1a";
    } catch (const formats::FormatError& e) {
        // The message is compared because other problems are reported as FormatError too; the
        // refusal has to be about transparency.
        EXPECT_NE(std::string(e.what()).find("the plate has transparency"), std::string::npos) << e.what();
    }
}

// The mask is the host's: a member of the masked group that is never
// selected (so the plug-in measures only the art), but moves and copies with
// the art it masks.
TEST(MaskInTheDocument, IsNeverSelectedAndMovesWithItsArt)
{
    formats::LabelFile label = formats_test::read(
        R"svg(<mask id="m"><rect x="10" y="10" width="40" height="40" fill="#fff"/></mask>
              <rect width="60" height="60" mask="url(#m)"/>)svg");
    simhost::Document& doc = *label.document;
    simhost::Art& group = formats_test::top(label);
    simhost::Art* mask = nullptr;
    // The mask is found by its flag and not by its position in the group.
    for (simhost::Art* child = group.first_child; child; child = child->next)
        if (child->mask != simhost::Art::Mask::none) mask = child;
    ASSERT_NE(mask, nullptr);
    // The file names no mask-type, so SVG's default, luminance, applies.
    EXPECT_EQ(mask->mask, simhost::Art::Mask::luminance);
    std::ostringstream json;
    formats::write_json(doc, {}, json);
    EXPECT_NE(json.str().find("\"mask\":\"luminance\""), std::string::npos);
    // Only the group is selected explicitly; what the loop below checks is how that spreads to its
    // members.
    simhost::Document::set_selected(group, true);
    simhost::Document::for_each_in(group, [&](simhost::Art& art) {
        bool in_mask = false;
        // Walks from the art up to the group, so objects inside the mask count as part of it, not
        // only the mask object itself. For the group the walk ends at once and leaves in_mask
        // false.
        for (const simhost::Art* up = &art; up != &group; up = up->parent) in_mask = in_mask || up == mask;
        // An equality and not a one-sided check: the art outside the mask must be selected just as
        // surely as the mask must not be.
        EXPECT_EQ((art.attributes & kHostArtSelected) != 0, !in_mask);
    });
    const HostRect before = formats_test::bounds(*mask);
    // Shifts by 30 pt to the right and leaves the original in place, which makes the copy the new
    // topmost object. The bounds were taken beforehand to compare both masks with the same
    // starting point.
    ASSERT_EQ(simhost::move_selection(doc, 30, 0, true, true), kHostNoErr);
    simhost::Art& copy = formats_test::top(label);
    ASSERT_NE(&copy, &group);
    simhost::Art* copied_mask = nullptr;
    for (simhost::Art* child = copy.first_child; child; child = child->next)
        if (child->mask != simhost::Art::Mask::none) copied_mask = child;
    ASSERT_NE(copied_mask, nullptr);
    // The copy's mask has moved by the full 30 pt while the original's has not moved, so the copy
    // owns a mask of its own and does not share the first one.
    EXPECT_NEAR(formats_test::bounds(*copied_mask).left, before.left + 30, 0.01);
    EXPECT_NEAR(formats_test::bounds(*mask).left, before.left, 0.01);
}

} // namespace

namespace {

// The plate's SVG reads back with its mask: a masked group, its mask member
// of the same kind.
TEST(MaskInThePlateSvg, ReadsBackAsAMask)
{
    // The circle is black, so the kind of mask matters: read as alpha it lets the rect through,
    // read as luminance it would hide it all.
    formats::LabelFile label = formats_test::read(
        R"svg(<mask id="m" style="mask-type:alpha"><circle cx="30" cy="30" r="20"/></mask>
              <rect width="60" height="60" fill="red" mask="url(#m)"/>)svg");
    std::ostringstream svg;
    formats::write_svg(*label.document, svg);
    formats::LabelFile again = formats::read_svg(svg.str(), "plate.svg");
    // Counts over the whole document, so that a mask lost on the way out and a mask written twice
    // both show.
    int masks = 0;
    again.document->for_each([&](simhost::Art& art) {
        if (art.mask == simhost::Art::Mask::none) return;
        ++masks;
        EXPECT_EQ(art.mask, simhost::Art::Mask::alpha);
        // A mask that kept its kind but lost its circle would hide everything.
        EXPECT_NE(art.first_child, nullptr);
    });
    EXPECT_EQ(masks, 1);
}

} // namespace
