// Gradients and transparency on the plate, judged by tools no one here
// wrote: Ghostscript's separations show which plates each ink lands on and
// how much; pdftoppm and rsvg-convert render what the PNG preview should
// look like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/separations_writer.h"
#include "formats/svg_writer.h"
#include "raster_files.h"
#include "svg_fixture.h"

namespace {

using formats_test::run;

// In a label of 400 x 100 px: a spot-to-white vignette; a cyan-to-yellow
// vignette; a spot-to-process one and one from registration to white below
// them, and black fading out by its stops' opacity; black at half opacity, and at opacity 0; two overlapping black
// squares in a group at half opacity (composed as one: the overlap no
// darker), and two more each at half opacity (the overlap darker).
const char* kPaintBody = R"svg(
<defs>
 <linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" style="stop-color:#e4002b icc-color(cmyk, 0, 0.91, 0.76, 0)"/></linearGradient>
 <linearGradient id="vignette"><stop offset="0" stop-color="#e4002b" tessarion:stop-color="url(#pms)"/>
  <stop offset="1" stop-color="#fff"/></linearGradient>
 <linearGradient id="process"><stop offset="0" stop-color="device-cmyk(1 0 0 0)"/>
  <stop offset="1" stop-color="device-cmyk(0 0 1 0)"/></linearGradient>
 <linearGradient id="mixed"><stop offset="0" stop-color="#e4002b" tessarion:stop-color="url(#pms)"/>
  <stop offset="1" stop-color="device-cmyk(1 0 0 0.5)"/></linearGradient>
 <linearGradient id="registration"><stop offset="0" stop-color="#000" tessarion:stop-color="registration"/>
  <stop offset="1" stop-color="#fff"/></linearGradient>
 <linearGradient id="fade"><stop offset="0" stop-color="device-cmyk(0 0 0 1)"/>
  <stop offset="1" stop-color="device-cmyk(0 0 0 1)" stop-opacity="0"/></linearGradient>
</defs>
<rect x="210" y="55" width="80" height="40" fill="url(#fade)"/>
<rect x="10" y="55" width="80" height="40" fill="url(#mixed)"/>
<rect x="110" y="55" width="80" height="40" fill="url(#registration)"/>
<rect x="10" y="10" width="80" height="40" fill="url(#vignette)"/>
<rect x="110" y="10" width="80" height="40" fill="url(#process)"/>
<rect x="210" y="10" width="30" height="40" fill="device-cmyk(0 0 0 1)" opacity="0.5"/>
<rect x="250" y="10" width="30" height="40" fill="device-cmyk(0 0 0 1)" opacity="0"/>
<g opacity="0.5"><rect x="300" y="10" width="40" height="40" fill="device-cmyk(0 0 0 1)"/>
 <rect x="320" y="10" width="40" height="40" fill="device-cmyk(0 0 0 1)"/></g>
<rect x="300" y="55" width="40" height="40" fill="device-cmyk(0 0 0 1)" fill-opacity="0.5"/>
<rect x="320" y="55" width="40" height="40" fill="device-cmyk(0 0 0 1)" fill-opacity="0.5"/>
)svg";
const char* kRoot = "width=\"400\" height=\"100\"";

struct PlatePixels {
    HostRect frame;
    int x(double px) const { return static_cast<int>(px * 0.75 - frame.left); }
    int y(double py) const { return static_cast<int>(frame.top - (75 - py * 0.75)); }
};

// Ink from 0 (none) to 255 (full) at a point of a separation.
struct Ink {
    const char* what;
    double x, y;                                   // px in the label file
    int cyan, magenta, yellow, black, spot;        // expected ink, 0..255
};

// A vignette is linear in ink: at a quarter of the ramp, three quarters of
// the first stop's ink are left.
const Ink kInks[] = {
    {"spot at the start of the vignette", 11, 30, 0, 0, 0, 0, 252},
    {"spot a quarter along", 30, 30, 0, 0, 0, 0, 191},
    {"spot half way", 50, 30, 0, 0, 0, 0, 128},
    {"spot at the end", 89, 30, 0, 0, 0, 0, 3},
    {"cyan a quarter along", 130, 30, 191, 0, 64, 0, 0},
    {"process half way", 150, 30, 128, 0, 128, 0, 0},
    {"spot to process a quarter along", 30, 75, 64, 0, 0, 32, 191},
    {"registration a quarter along", 130, 75, 191, 191, 191, 191, 191},
    {"black fading out, a quarter along", 230, 75, 0, 0, 0, 191, 0},
    {"black at half opacity", 225, 30, 0, 0, 0, 128, 0},
    {"black at opacity 0", 265, 30, 0, 0, 0, 0, 0},
    {"a group at half opacity, one square", 310, 30, 0, 0, 0, 128, 0},
    {"a group at half opacity, the overlap", 330, 30, 0, 0, 0, 128, 0},
    {"two squares at half opacity, one", 310, 75, 0, 0, 0, 128, 0},
    {"two squares at half opacity, the overlap", 330, 75, 0, 0, 0, 191, 0},
};

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(PaintOutputs, SeparationsPutEachGradientAndOpacityOnItsOwnPlates)
{
    formats::LabelFile label = formats_test::read(kPaintBody, kRoot);
    const PlatePixels pixels{formats::plate_frame(*label.document)};
    const auto folder = formats_test::scratch_folder("paint-pdf");
    const auto pdf = folder / "plate.pdf";
    formats::write_pdf_file(*label.document, pdf);
    ASSERT_EQ(run("qpdf --check '" + pdf.string() + "' > '" + (folder / "qpdf.txt").string() + "' 2>&1"), 0)
        << slurp(folder / "qpdf.txt");
    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" +
                  (folder / "p.tif").string() + "' '" + pdf.string() + "'"),
              0);
    struct Plate {
        const char* file;
        int Ink::*ink;
    };
    const Plate plates[] = {{"p(Cyan).tif", &Ink::cyan},
                            {"p(Magenta).tif", &Ink::magenta},
                            {"p(Yellow).tif", &Ink::yellow},
                            {"p(Black).tif", &Ink::black},
                            {"p(PANTONE 185 C).tif", &Ink::spot}};
    for (const auto& plate : plates) {
        const formats_test::Gray gray = formats_test::read_gray_tiff(folder / plate.file);
        ASSERT_GT(gray.width, 0) << plate.file;
        for (const auto& probe : kInks) {
            const int ink = 255 - gray.at(pixels.x(probe.x), pixels.y(probe.y));
            // A pixel is 0.75 px of the label wide: 1 % of the ramp.
            EXPECT_NEAR(ink, probe.*plate.ink, 6) << probe.what << " on " << plate.file;
        }
    }
    // The spot's vignette is one shading in the spot's own Separation.
    const std::string text = slurp(pdf);
    EXPECT_NE(text.find("/ShadingType 2 /ColorSpace [/Separation /PANTONE#20185#20C"), std::string::npos);
}

namespace {

// Gray only, where every renderer agrees on what CMYK black shows: a black
// vignette, a radial one reflected, opacities and a stroke over a fill.
// Stops of different opacities are left to Ghostscript's separations:
// poppler takes the soft mask's linear gray through a gamma.
const char* kGrayBody = R"svg(
<defs>
 <linearGradient id="k"><stop offset="0.1" stop-color="#000"/><stop offset="0.9" stop-color="#fff"/></linearGradient>
 <radialGradient id="r" r="0.25" fx="0.4" spreadMethod="reflect"><stop offset="0" stop-color="#fff"/>
  <stop offset="1" stop-color="#333"/></radialGradient>
 <linearGradient id="rep" href="#k" x2="0.25" spreadMethod="repeat"/>

</defs>
<rect x="10" y="10" width="80" height="80" fill="url(#k)"/>
<circle cx="150" cy="50" r="40" fill="url(#r)"/>
<rect x="210" y="10" width="80" height="30" fill="url(#rep)"/>
<rect x="210" y="50" width="80" height="40" fill="#808080" stroke="#000" stroke-width="8" opacity="0.5"/>
<g opacity="0.6"><rect x="300" y="10" width="50" height="50" fill="#000"/>
 <rect x="330" y="40" width="50" height="50" fill="#444" fill-opacity="0.5" stroke="url(#k)" stroke-width="6"/></g>
)svg";

// Black fading out by its stops' opacity, and red at a color's alpha.
const char* kFadeBody = R"svg(
<defs><linearGradient id="fade"><stop offset="0" stop-color="#000"/>
 <stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient></defs>
<rect x="10" y="70" width="380" height="25" fill="url(#fade)"/>
<rect x="100" y="60" width="50" height="30" fill="#ff000080" stroke="hsla(240, 100%, 50%, 0.5)" stroke-width="4"/>
)svg";

// How far apart two renders of the same frame are: the mean difference and
// the share of pixels more than 24 levels apart (edges, mostly).
struct Difference {
    double mean = 0, far_share = 0;
};

Difference compare(const formats_test::RgbPicture& a, const formats_test::RgbPicture& b)
{
    Difference d;
    int far = 0;
    double total = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((a.at(x, y) >> shift) & 0xFF) -
                                                 static_cast<int>((b.at(x, y) >> shift) & 0xFF)));
            total += worst;
            far += worst > 24;
        }
    const double n = static_cast<double>(a.width) * a.height;
    d.mean = total / n;
    d.far_share = far / n;
    return d;
}

} // namespace

// The preview and pdftoppm's render of the PDF agree pixel by pixel: a mean
// difference under 3 levels of 255 (poppler steps its shadings in bands a
// few levels apart) and under 2 % of pixels more than 24 levels apart
// (anti-aliased edges).
TEST(PaintOutputs, ThePreviewShowsWhatThePdfPrints)
{
    formats::LabelFile label = formats_test::read(kGrayBody, kRoot);
    const auto folder = formats_test::scratch_folder("paint-png");
    formats::write_pdf_file(*label.document, folder / "plate.pdf");
    formats::write_png_file(*label.document, folder / "plate.png");
    // Gray, where poppler shows CMYK black as 1 - k, as the preview does
    // (its RGB render mixes a warm dark gray for black).
    ASSERT_EQ(run("pdftoppm -gray -png -r 72 -singlefile '" + (folder / "plate.pdf").string() + "' '" +
                  (folder / "poppler").string() + "'"),
              0);
    const auto ours = formats_test::read_png(folder / "plate.png");
    const auto theirs = formats_test::read_png(folder / "poppler.png");
    ASSERT_GT(ours.width, 0);
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    const Difference d = compare(ours, theirs);
    EXPECT_LT(d.mean, 3.0);
    EXPECT_LT(d.far_share, 0.02);
    RecordProperty("mean", std::to_string(d.mean));
    RecordProperty("far", std::to_string(d.far_share));
}

// The label itself rendered by rsvg-convert, and our preview of the same
// page at the same size: a mean under 2 levels, under 2 % of pixels far.
TEST(PaintOutputs, ThePreviewShowsWhatRsvgShowsOfTheLabel)
{
    const std::string body = std::string(kGrayBody) + kFadeBody;
    formats::LabelFile label = formats_test::read(body, kRoot);
    const auto folder = formats_test::scratch_folder("paint-rsvg");
    {
        std::ofstream out(folder / "label.svg");
        out << formats_test::svg(body, kRoot);
    }
    {
        std::ofstream out(folder / "plate.png", std::ios::binary);
        // The page at 100 px across: the label file's own pixels.
        formats::write_png(*label.document, label.document->page, out, {4.0 / 3, 6000});
    }
    ASSERT_EQ(run("rsvg-convert -b white -w 400 -h 100 -o '" + (folder / "rsvg.png").string() + "' '" +
                  (folder / "label.svg").string() + "'"),
              0);
    const auto ours = formats_test::read_png(folder / "plate.png");
    const auto theirs = formats_test::read_png(folder / "rsvg.png");
    ASSERT_GT(ours.width, 0);
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    const Difference d = compare(ours, theirs);
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.far_share, 0.02);
    RecordProperty("mean", std::to_string(d.mean));
    RecordProperty("far", std::to_string(d.far_share));
}

// The SVG plate shows what the preview shows, and reads back with its
// gradients and opacities.
TEST(PaintOutputs, TheSvgPlateKeepsGradientsAndOpacity)
{
    formats::LabelFile label = formats_test::read(kGrayBody, kRoot);
    const auto folder = formats_test::scratch_folder("paint-svg");
    formats::write_svg_file(*label.document, folder / "plate.svg");
    formats::write_png_file(*label.document, folder / "plate.png");
    ASSERT_EQ(run("rsvg-convert -b white --dpi-x 72 --dpi-y 72 -o '" + (folder / "rsvg.png").string() + "' '" +
                  (folder / "plate.svg").string() + "'"),
              0);
    const auto ours = formats_test::read_png(folder / "plate.png");
    const auto theirs = formats_test::read_png(folder / "rsvg.png");
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    const Difference d = compare(ours, theirs);
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.far_share, 0.02);

    auto count = [](simhost::Document& doc, int& gradients, int& translucent) {
        doc.for_each([&](simhost::Art& art) {
            gradients += (art.style->fill_paint && art.style->fill.color.kind == kHostGradientColor) +
                         (art.style->stroke_paint && art.style->stroke.color.kind == kHostGradientColor);
            translucent += art.transparency().opacity < 1;
        });
    };
    int gradients = 0, translucent = 0, gradients_again = 0, translucent_again = 0;
    count(*label.document, gradients, translucent);
    formats::LabelFile again = formats::read_svg(slurp(folder / "plate.svg"), "plate.svg");
    count(*again.document, gradients_again, translucent_again);
    EXPECT_EQ(gradients, 4);
    EXPECT_EQ(gradients_again, gradients);
    EXPECT_EQ(translucent_again, translucent);
}

// The separations writer ramps a gradient's inks on their plates as
// Ghostscript's tiffsep does: the two vignettes, pixel by pixel along
// their rows, within 3 levels.
TEST(PaintOutputs, SeparationPicturesRampAsTiffsepDoes)
{
    formats::LabelFile label = formats_test::read(kPaintBody, kRoot);
    const HostRect frame = formats::plate_frame(*label.document);
    const PlatePixels pixels{frame};
    const auto folder = formats_test::scratch_folder("paint-separations");
    formats::write_pdf_file(*label.document, folder / "plate.pdf");
    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" +
                  (folder / "p.tif").string() + "' '" + (folder / "plate.pdf").string() + "'"),
              0);
    struct Row {
        const char* ink;
        const char* tiff;
        double from, to, y; // px in the label file
    };
    const Row rows[] = {{"PANTONE 185 C", "p(PANTONE 185 C).tif", 12, 88, 30},
                        {"Cyan", "p(Cyan).tif", 112, 188, 30},
                        {"Yellow", "p(Yellow).tif", 112, 188, 30}};
    for (const Row& row : rows) {
        {
            std::ofstream out(folder / "plate.png", std::ios::binary);
            formats::write_separation(*label.document, frame, row.ink, out);
        }
        const auto ours = formats_test::read_png(folder / "plate.png");
        const formats_test::Gray theirs = formats_test::read_gray_tiff(folder / row.tiff);
        ASSERT_EQ(ours.width, theirs.width) << row.ink;
        const int y = pixels.y(row.y);
        for (int x = pixels.x(row.from); x <= pixels.x(row.to); ++x)
            EXPECT_NEAR(static_cast<int>(ours.at(x, y) & 0xFF), theirs.at(x, y), 3) << row.ink << " at " << x;
    }
}
