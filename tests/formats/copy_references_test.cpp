// A label stepped by the host's Move with copy is written once in the PDF
// (a form) and the SVG (a <defs> group), each copy a reference to it; the
// plate prints as it does written out copy by copy (pdftoppm, Ghostscript's
// separations, rsvg), and reads back as the same art.  Copies that overlap,
// and a copy edited after stepping, are written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "formats/pdf_writer.h"
#include "formats/svg_writer.h"
#include "plate_checks.h"
#include "raster_files.h"
#include "host/art_suites.h"
#include "simhost/document/matrix.h"
#include "simhost/document/selection.h"
#include "simhost/document/transform.h"
#include "svg_fixture.h"

namespace {

using formats_test::run;

// 100 x 100 px (75 pt): a die, a gradient under a mitred stroke, a clipping
// group, a masked shape, a shape whose fill and stroke show through an
// opacity (a transparency group), text and an image.
std::string label_body(const std::string& extra = "")
{
    return R"svg(
<defs>
 <linearGradient id="ramp" x1="10" y1="0" x2="60" y2="0" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="device-cmyk(1 0 0 0)"/><stop offset="1" stop-color="device-cmyk(0 1 0 0)"/></linearGradient>
 <clipPath id="round"><circle cx="70" cy="30" r="15"/></clipPath>
 <mask id="fade"><rect x="10" y="60" width="40" height="30" fill="#808080"/></mask>
</defs>
<rect id="die" x="0" y="0" width="100" height="100" fill="none" stroke="#000" tessarion:stroke="registration"/>
<path d="M10 10 C20 0 40 20 60 10 L60 40 L10 40 Z" fill="url(#ramp)" stroke="device-cmyk(0 0 0 1)" stroke-width="2"/>
<g clip-path="url(#round)"><rect x="50" y="10" width="40" height="40" fill="device-cmyk(0 0 1 0)"/></g>
<rect x="10" y="60" width="40" height="30" fill="device-cmyk(0 1 1 0)" mask="url(#fade)"/>
<circle cx="75" cy="75" r="12" fill="device-cmyk(0 0.5 0 0)" stroke="device-cmyk(0.5 0 0 0)" stroke-width="3" opacity="0.6"/>
<text x="55" y="95" font-size="9" fill="device-cmyk(0 0 0 1)">Juice</text>
<image x="80" y="42" width="15" height="15" href=")svg" +
           formats_test::image_data_url("logo.png") + R"svg("/>
)svg" + extra;
}

// The distortion as the plug-in makes it: each object but a group scaled in
// v about its own centre, then moved, its stroke by the square root.
void distort(simhost::Document& doc, HostReal factor)
{
    std::vector<simhost::Art*> objects;
    doc.for_each([&](simhost::Art& art) {
        if (art.type != kHostGroupArt) objects.push_back(&art);
    });
    for (simhost::Art* art : objects) {
        const HostRect r = formats_test::bounds(*art, kHostVisibleBounds);
        const HostReal c = r.bottom + (r.top - r.bottom) / 2;
        const HostMatrix scale = simhost::then(simhost::then(simhost::translation(0, -c), {1, 0, 0, factor, 0, 0}),
                                               simhost::translation(0, c));
        const int32_t flags = kHostTransformObjects | kHostTransformFillGradients | kHostTransformLineWidths;
        simhost::transform_in_place(*art, scale, std::sqrt(factor), flags);
        simhost::transform_in_place(*art, simhost::translation(0, (factor - 1) * (r.top - c)), 1, flags);
    }
}

// The label stepped across and around as the plug-in steps it: each copy
// moved from the one before, the host leaving the copies selected.
formats::LabelFile stepped(int across, int around, double gap, HostReal distortion = 1, const std::string& extra = "")
{
    formats::LabelFile label = formats_test::read(label_body(extra));
    simhost::Document& doc = *label.document;
    simhost::select_all(doc);
    const double pitch = 75 + gap;
    double last_x = 0, last_y = 0;
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j) {
            if (i == 0 && j == 0) continue;
            const double x = j * pitch, y = i * pitch;
            EXPECT_EQ(simhost::move_selection(doc, static_cast<HostReal>(x - last_x), static_cast<HostReal>(y - last_y),
                                              true, true),
                      kHostNoErr);
            last_x = x;
            last_y = y;
        }
    if (distortion != 1) distort(doc, distortion);
    // A mark over the copies in their layer, as the plug-in draws its marks:
    // what follows the copies stays after them when the plate is read back.
    simhost::Art& mark = doc.make(kHostPathArt);
    const HostReal far = static_cast<HostReal>(pitch * across);
    for (HostPoint p : {HostPoint{0, -4}, HostPoint{far, -4}, HostPoint{far, -2}, HostPoint{0, -2}})
        mark.segments.push_back({p, p, p, true});
    mark.closed = true;
    HostPathStyle ink = simhost::blank_path_style();
    ink.fill_paint = true;
    ink.fill.color.kind = kHostGrayColor;
    ink.fill.color.c.gray.gray = 1;
    mark.style = ink;
    simhost::Art& layer = *doc.layers().front()->root;
    EXPECT_EQ(doc.place(mark, kHostPlaceAbove, layer.last_child), kHostNoErr);
    return label;
}

struct Written {
    std::filesystem::path shared_pdf, expanded_pdf, shared_svg, expanded_svg;
};

Written write_both(simhost::Document& doc, const std::filesystem::path& folder)
{
    Written w{folder / "shared.pdf", folder / "expanded.pdf", folder / "shared.svg", folder / "expanded.svg"};
    formats::PdfOptions expanded;
    expanded.share_copies = false;
    formats::write_pdf_file(doc, w.shared_pdf);
    formats::write_pdf_file(doc, w.expanded_pdf, expanded);
    std::ofstream(w.shared_svg) << [&] {
        std::ostringstream out;
        formats::write_svg(doc, out);
        return out.str();
    }();
    std::ofstream(w.expanded_svg) << [&] {
        std::ostringstream out;
        formats::write_svg(doc, out, formats::SvgOptions{false});
        return out.str();
    }();
    return w;
}

int count(const std::string& text, const std::regex& pattern)
{
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// The label's forms among the page's resources, and the references to them
// in the content (qpdf writes the streams uncompressed).
struct PdfReferences {
    int forms = 0, references = 0;
};

PdfReferences pdf_references(const std::filesystem::path& pdf)
{
    const nlohmann::json objects = formats_test::qpdf_objects(pdf);
    PdfReferences found;
    for (const auto& [key, object] : objects.items())
        if (object.is_object() && object.contains("/Type") && object["/Type"] == "/Page")
            for (const auto& [name, form] : formats_test::deref(objects, object["/Resources"])["/XObject"].items())
                if (name.rfind("/C", 0) == 0) ++found.forms;
    const auto qdf = pdf.parent_path() / (pdf.stem().string() + ".qdf");
    run("qpdf --qdf --object-streams=disable '" + pdf.string() + "' '" + qdf.string() + "'");
    found.references = count(formats_test::slurp(qdf), std::regex(R"(/C\d+ Do)"));
    return found;
}

struct SvgReferences {
    int groups = 0, uses = 0;
};

SvgReferences svg_references(const std::filesystem::path& svg)
{
    const std::string text = formats_test::slurp(svg);
    return {count(text, std::regex(R"(<defs>\s*<g id="copy\d+")")), count(text, std::regex(R"(<use [^>]*tessarion:copy="true")"))};
}

// Pixels of two renderings that differ at all, and by how much at most.
struct Difference {
    int pixels = 0, most = 0;
    bool sized = true;
};

Difference difference(const formats_test::RgbPicture& a, const formats_test::RgbPicture& b)
{
    Difference d;
    if (a.width != b.width || a.height != b.height || a.width == 0) return {0, 0, false};
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        int most = 0;
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                           static_cast<int>((b.pixels[i] >> shift) & 0xFF)));
        d.pixels += most > 0;
        d.most = std::max(d.most, most);
    }
    return d;
}

formats_test::RgbPicture pdftoppm(const std::filesystem::path& pdf)
{
    const auto stem = pdf.parent_path() / pdf.stem();
    run("pdftoppm -r 72 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "'");
    return formats_test::read_png(stem.string() + ".png");
}

formats_test::RgbPicture rsvg(const std::filesystem::path& svg)
{
    const auto png = svg.parent_path() / (svg.stem().string() + "-rsvg.png");
    run("rsvg-convert '" + svg.string() + "' -o '" + png.string() + "'");
    return formats_test::read_png(png);
}

void expect_same_separations(const Written& w, const std::filesystem::path& folder)
{
    ASSERT_TRUE(formats_test::tiffsep(w.shared_pdf, folder / "shared-plates", 72));
    ASSERT_TRUE(formats_test::tiffsep(w.expanded_pdf, folder / "expanded-plates", 72));
    for (const char* ink : {"Cyan", "Magenta", "Yellow", "Black"}) {
        const formats_test::Gray a = formats_test::tiffsep_plate(folder / "shared-plates", ink);
        const formats_test::Gray b = formats_test::tiffsep_plate(folder / "expanded-plates", ink);
        ASSERT_GT(a.width, 0) << ink;
        EXPECT_TRUE(a.width == b.width && a.height == b.height && a.pixels == b.pixels) << ink;
    }
}

// What the reader makes of a plate: each drawn object's kind, visible bounds
// (to a hundredth of a point) and paint, in paint order within each copy.
std::vector<std::string> read_back(const std::filesystem::path& svg)
{
    formats::LabelFile plate = formats::read_svg(formats_test::slurp(svg), "plate.svg");
    std::vector<std::string> objects;
    plate.document->for_each([&](simhost::Art& art) {
        // What prints: a mask's region is the user space of the copy that
        // uses it, so it moves with the copy.
        if (art.is_container()) {
            objects.push_back(std::to_string(art.type) + (art.clipped ? " clipping" : "") +
                              (art.mask != simhost::Art::Mask::none ? " mask" : ""));
            return;
        }
        if (!art.style->fill_paint && !art.style->stroke_paint && art.type == kHostPathArt) return;
        HostRect r{};
        simhost::art_bounds(art, nullptr, kHostVisibleBounds, &r);
        // A mask is named by its element, whose id the writer makes: one
        // for all the copies, or one for each.
        const std::string name = std::regex_replace(art.name(), std::regex(R"(^mask\d+$)"), "mask");
        char line[200];
        std::snprintf(line, sizeof line, "%d %.2f %.2f %.2f %.2f %d %d %.3f %s", art.type, r.left, r.bottom, r.right,
                      r.top, art.style->fill.color.kind, art.style->stroke.color.kind, art.transparency().opacity,
                      name.c_str());
        objects.push_back(line);
    });
    return objects;
}

struct Grid {
    const char* what;
    int across, around;
    double gap;        // pt between copies; below zero they overlap
    int forms, references; // expected of the shared writing
    HostReal distortion = 1;
    const char* extra = ""; // more art for the label
};

// A stroke's mitred tip at the die's right edge, 5 px past its corner: into
// the next copy's die 2 pt away, which the copy after it paints over.
const char* kSpike = R"svg(<path d="M90 48 L100 50 L90 52" fill="none" stroke="device-cmyk(0 1 0 0)" stroke-width="2"
 stroke-miterlimit="10"/>)svg";

const Grid kGrids[] = {
    {"3 x 2 with gaps: one form, a reference for each copy", 3, 2, 9, 1, 6},
    {"a row", 4, 1, 6, 1, 4},
    {"3 x 2 distorted to 97 %", 3, 2, 9, 1, 6, 0.97f},
    {"dies 1.5 pt apart: the strokes' square corners stay clear", 4, 1, 1.5, 1, 4},
    {"a miter's tip reaching into the next copy: written out", 3, 1, 2, 0, 0, 1, kSpike},
    {"copies overlapping: written out", 3, 2, -6, 0, 0},
    {"butt-cut, strokes meeting: written out", 2, 2, 0, 0, 0},
};

class CopyReferencesTest : public testing::TestWithParam<Grid> {};

TEST_P(CopyReferencesTest, ReferencesTheLabelAndPrintsAsWrittenOut)
{
    const Grid& grid = GetParam();
    const auto folder = formats_test::scratch_folder("copy-references-" + std::to_string(&grid - kGrids));
    formats::LabelFile label = stepped(grid.across, grid.around, grid.gap, grid.distortion, grid.extra);
    const Written w = write_both(*label.document, folder);

    const PdfReferences pdf = pdf_references(w.shared_pdf);
    EXPECT_EQ(pdf.forms, grid.forms);
    EXPECT_EQ(pdf.references, grid.references);
    EXPECT_EQ(pdf_references(w.expanded_pdf).references, 0);
    const SvgReferences svg = svg_references(w.shared_svg);
    EXPECT_EQ(svg.groups, grid.forms);
    EXPECT_EQ(svg.uses, grid.references);
    EXPECT_EQ(run("qpdf --check '" + w.shared_pdf.string() + "' > /dev/null"), 0);

    const Difference printed = difference(pdftoppm(w.shared_pdf), pdftoppm(w.expanded_pdf));
    EXPECT_TRUE(printed.sized);
    EXPECT_EQ(printed.pixels, 0) << "most " << printed.most;
    expect_same_separations(w, folder);
    // rsvg rounds each copy's art where the reference moves it: an edge
    // pixel a level or two either way, nothing drawn otherwise.
    const Difference shown = difference(rsvg(w.shared_svg), rsvg(w.expanded_svg));
    EXPECT_TRUE(shown.sized);
    EXPECT_LE(shown.most, 8);

    // The same objects in the same order: each followed by its copies, as
    // the plate held them.
    EXPECT_EQ(read_back(w.shared_svg), read_back(w.expanded_svg));
}

INSTANTIATE_TEST_SUITE_P(Grids, CopyReferencesTest, testing::ValuesIn(kGrids));

// A copy whose style the host changed after stepping is no longer the
// label: it prints in its own color, written out.
TEST(CopyReferencesEditedTest, AnEditedCopyIsWrittenOut)
{
    const auto folder = formats_test::scratch_folder("copy-references-edited");
    formats::LabelFile label = stepped(3, 1, 9);
    // The die's second copy: the layer holds the die, then its copies.
    simhost::Art& edited = *label.document->layers().front()->root->first_child->next->next;
    ASSERT_EQ(edited.type, kHostPathArt);
    HostPathStyle style = edited.style;
    ASSERT_TRUE(style.stroke_paint);
    style.stroke.color.kind = kHostFourColor;
    style.stroke.color.c.four = {0, 0, 0, 0.5f};
    edited.style = style;
    const Written w = write_both(*label.document, folder);

    // The die's run is broken; the rest of the label is still shared.
    EXPECT_EQ(pdf_references(w.shared_pdf).references, 3);
    const auto qdf = formats_test::slurp(folder / "shared.qdf");
    EXPECT_EQ(count(qdf, std::regex(R"(\n0 0 0 0\.5 K\n)")), 1);
    const Difference printed = difference(pdftoppm(w.shared_pdf), pdftoppm(w.expanded_pdf));
    EXPECT_EQ(printed.pixels, 0) << "most " << printed.most;
}

} // namespace
