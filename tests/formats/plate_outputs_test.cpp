// The plate outputs checked by tools no one here wrote: qpdf checks the
// PDF, Ghostscript's separation device prints its plates, rsvg renders the
// SVG beside our PNG preview; the SVG also reads back as the same plate.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <iterator>

#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_writer.h"
#include "raster_files.h"
#include "svg_fixture.h"

namespace {

using formats_test::run;

// Five marks in a row (px, y down): registration; a spot; process cyan +
// yellow; a spot square with a white square on it; black clipped to a circle.
const char* kPlateBody = R"svg(
<defs>
 <linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" style="stop-color:#e4002b icc-color(cmyk, 0, 0.91, 0.76, 0)"/></linearGradient>
 <clipPath id="round"><circle cx="250" cy="50" r="20"/></clipPath>
</defs>
<rect x="10" y="10" width="40" height="40" fill="#000" tessarion:fill="registration"/>
<rect x="60" y="10" width="40" height="40" fill="url(#pms)"/>
<rect x="110" y="10" width="40" height="40" fill="device-cmyk(1 0 1 0)"/>
<rect x="160" y="10" width="40" height="40" fill="url(#pms)"/>
<rect x="170" y="20" width="20" height="20" fill="device-cmyk(0 0 0 0)"/>
<g clip-path="url(#round)"><rect x="210" y="10" width="80" height="80" fill="device-cmyk(0 0 0 1)"/></g>
<text x="10" y="90" font-size="12" fill="device-cmyk(0 1 0 0)">Job 42</text>
)svg";
const char* kRoot = "width=\"400\" height=\"100\"";

struct Probe {
    const char* what;
    double x, y; // px in the label file
    bool cyan, magenta, yellow, black, spot;
};

const Probe kProbes[] = {
    {"registration", 30, 30, true, true, true, true, true},
    {"spot", 80, 30, false, false, false, false, true},
    {"cyan and yellow", 130, 30, true, false, true, false, false},
    {"white on the spot", 180, 30, false, false, false, false, false},
    {"spot around the white", 163, 30, false, false, false, false, true},
    {"black inside the clip", 250, 50, false, false, false, true, false},
    {"black outside the clip", 214, 14, false, false, false, false, false},
};

// Where a point of the label file lands in a picture of the plate at 72 dpi.
struct PlatePixels {
    HostRect frame;
    int x(double px) const { return static_cast<int>(px * 0.75 - frame.left); }
    int y(double py) const { return static_cast<int>(frame.top - (75 - py * 0.75)); }
};

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlateOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        label_ = formats_test::read(kPlateBody, kRoot);
        pixels_.frame = formats::plate_frame(*label_.document);
    }
    formats::LabelFile label_;
    PlatePixels pixels_;
};

} // namespace

TEST_F(PlateOutputTest, PdfPassesQpdfAndPrintsEachInkOnItsOwnPlates)
{
    const auto folder = formats_test::scratch_folder("pdf");
    const auto pdf = folder / "plate.pdf";
    formats::write_pdf_file(*label_.document, pdf);
    ASSERT_EQ(run("qpdf --check '" + pdf.string() + "' > '" + (folder / "qpdf.txt").string() + "' 2>&1"), 0)
        << slurp(folder / "qpdf.txt");
    EXPECT_NE(slurp(folder / "qpdf.txt").find("No syntax or stream encoding errors"), std::string::npos);

    // The spot's alternate as the file gave it, not rounded; registration
    // prints on every plate.
    const std::string text = slurp(pdf);
    EXPECT_NE(text.find("/Separation /PANTONE#20185#20C /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] "
                        "/C1 [0 0.91 0.76 0] /N 1 >>"),
              std::string::npos);
    EXPECT_NE(text.find("/Separation /All /DeviceCMYK"), std::string::npos);

    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" +
                  (folder / "p.tif").string() + "' '" + pdf.string() + "'"),
              0);
    struct Plate {
        const char* file;
        bool Probe::*inked;
    };
    const Plate plates[] = {{"p(Cyan).tif", &Probe::cyan},
                            {"p(Magenta).tif", &Probe::magenta},
                            {"p(Yellow).tif", &Probe::yellow},
                            {"p(Black).tif", &Probe::black},
                            {"p(PANTONE 185 C).tif", &Probe::spot}};
    for (const auto& plate : plates) {
        const formats_test::Gray gray = formats_test::read_gray_tiff(folder / plate.file);
        ASSERT_GT(gray.width, 0) << plate.file;
        for (const auto& probe : kProbes) {
            const int v = gray.at(pixels_.x(probe.x), pixels_.y(probe.y));
            if (probe.*plate.inked)
                EXPECT_LT(v, 64) << probe.what << " should print on " << plate.file;
            else
                EXPECT_GT(v, 192) << probe.what << " should not print on " << plate.file;
        }
    }
    // The job text is real text on the magenta plate only.
    const formats_test::Gray magenta = formats_test::read_gray_tiff(folder / "p(Magenta).tif");
    int inked = 0;
    for (int x = pixels_.x(10); x < pixels_.x(50); ++x)
        for (int y = pixels_.y(80); y < pixels_.y(92); ++y) inked += magenta.at(x, y) < 128;
    EXPECT_GT(inked, 10);
    // In a font of its own, embedded.
    EXPECT_NE(text.find("/Subtype /Type0"), std::string::npos);
    EXPECT_NE(text.find("/Encoding /Identity-H"), std::string::npos);
    EXPECT_NE(text.find("/FontFile2"), std::string::npos);
}

TEST_F(PlateOutputTest, SvgRendersAsThePngPreviewShowsIt)
{
    const auto folder = formats_test::scratch_folder("svg");
    formats::write_svg_file(*label_.document, folder / "plate.svg");
    formats::write_png_file(*label_.document, folder / "plate.png");
    ASSERT_EQ(run("rsvg-convert --dpi-x 72 --dpi-y 72 -o '" + (folder / "rsvg.png").string() + "' '" +
                  (folder / "plate.svg").string() + "'"),
              0);
    const auto ours = formats_test::read_png(folder / "plate.png");
    const auto theirs = formats_test::read_png(folder / "rsvg.png");
    ASSERT_GT(ours.width, 0);
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    for (const auto& probe : kProbes) {
        const uint32_t a = ours.at(pixels_.x(probe.x), pixels_.y(probe.y));
        const uint32_t b = theirs.at(pixels_.x(probe.x), pixels_.y(probe.y));
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((a >> shift) & 0xFF), static_cast<int>((b >> shift) & 0xFF), 3) << probe.what;
    }
    // Registration shows black, white shows white.
    EXPECT_EQ(ours.at(pixels_.x(30), pixels_.y(30)), 0x000000u);
    EXPECT_EQ(ours.at(pixels_.x(180), pixels_.y(30)), 0xFFFFFFu);
    EXPECT_EQ(ours.at(pixels_.x(80), pixels_.y(30)), 0xFF173Du); // the spot's alternate on screen
}

TEST_F(PlateOutputTest, SvgReadsBackAsTheSamePlate)
{
    std::ostringstream out;
    formats::write_svg(*label_.document, out);
    formats::LabelFile again = formats::read_svg(out.str(), "plate.svg");
    simhost::Document& doc = *again.document;
    simhost::Art* first = doc.layers().front()->root->first_child;
    ASSERT_NE(first, nullptr);
    // Registration is marked and comes back as the registration color.
    EXPECT_EQ(first->style->fill.color.kind, kHostCustomColor);
    EXPECT_TRUE(doc.custom_color(first->style->fill.color.c.custom.custom_id)->registration);
    // The spot comes back as the spot, with its alternate.
    const simhost::Art* spot = first->next;
    ASSERT_EQ(spot->style->fill.color.kind, kHostCustomColor);
    const simhost::CustomColor* custom = doc.custom_color(spot->style->fill.color.c.custom.custom_id);
    EXPECT_EQ(custom->name, "PANTONE 185 C");
    EXPECT_FLOAT_EQ(custom->alternate.magenta, 0.91f);
    // Process colors stay CMYK; the clipping group stays a clipping group.
    EXPECT_EQ(spot->next->style->fill.color.kind, kHostFourColor);
    const simhost::Art* group = spot->next->next->next->next;
    ASSERT_EQ(group->type, kHostGroupArt);
    EXPECT_TRUE(group->clipped);
    EXPECT_TRUE(group->last_child->style->clip);
    // Everything where it was, relative to the frame.
    const HostRect before = formats::plate_frame(*label_.document);
    const HostRect after = formats::plate_frame(doc);
    const HostRect a = formats_test::bounds(*label_.document->layers().front()->root->first_child->next);
    const HostRect b = formats_test::bounds(*spot);
    EXPECT_NEAR(a.left - before.left, b.left - after.left, 0.01);
    EXPECT_NEAR(before.top - a.top, after.top - b.top, 0.01);
    EXPECT_EQ(doc.layers().front()->root->last_child->type, kHostTextArt);
}

// The plate keeps the label's ruler units: Inkscape shows it in them, and
// the reader reads them back from the plate, whose own size is in points.
TEST(SvgRulerUnitsTest, ThePlateKeepsTheLabelsRulerUnits)
{
    for (const std::string units : {"mm", "cm", "in", "pc", "pt"}) {
        formats::LabelFile label = formats_test::read("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>",
                                                      "width=\"10" + units + "\" height=\"10" + units + "\"");
        std::ostringstream out;
        formats::write_svg(*label.document, out);
        formats::LabelFile plate = formats::read_svg(out.str(), "plate.svg");
        EXPECT_EQ(plate.document->ruler_units(), label.document->ruler_units()) << units;
    }
}
