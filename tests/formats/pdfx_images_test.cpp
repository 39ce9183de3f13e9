// Placed images on the plate for the platemaker: an RGB image converted
// into the press's CMYK through the output profile (no DeviceRGB left for
// PDF/X to refuse), a PNG's alpha (a soft mask: transparency) refused for
// PDF/X-1a and taken by PDF/X-4, and the images' share of each plate in
// the separation preview as Ghostscript separates the PDF (within 0.2 %
// of the plate: the images' edges and soft mask fall on pixels a little
// otherwise).
#include <gtest/gtest.h>

#include <fstream>

#include "formats/format_error.h"
#include "formats/out/color_management.h"
#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/separations_writer.h"
#include "plate_checks.h"
#include "svg_fixture.h"

namespace {

using formats::pdf::PdfxLevel;

// logo.png: RGB with a half-transparent blue circle; photo.jpg: RGB;
// cmyk.jpg: an Adobe CMYK JPEG; over a tint of yellow.
std::string plate(bool with_alpha)
{
    std::string body = R"svg(<rect x="5" y="5" width="390" height="90" fill="device-cmyk(0 0 0.2 0)"/>
<image x="10" y="10" width="120" height="60" href=")svg" + formats_test::image_data_url("photo.jpg") + R"svg("/>
<image x="140" y="10" width="80" height="80" href=")svg" + formats_test::image_data_url("cmyk.jpg") + R"svg("/>)svg";
    if (with_alpha)
        body += R"svg(<image x="230" y="10" width="160" height="80" href=")svg" +
                formats_test::image_data_url("logo.png") + R"svg("/>)svg";
    return body;
}

formats::PdfOptions pdfx(PdfxLevel level)
{
    formats::PdfOptions options;
    options.pdfx = {level, true};
    options.color = formats::ColorManagement::load(formats::kDefaultOutputProfile,
                                                   formats::RenderingIntent::relative_colorimetric);
    return options;
}

} // namespace

TEST(PdfxImages, APlateWithTransparencyIsRefusedForX1aAndTakenForX4)
{
    formats::LabelFile label = formats_test::read(plate(true), "width=\"400\" height=\"100\"");
    const auto folder = formats_test::scratch_folder("pdfx-images");
    try {
        formats::write_pdf_file(*label.document, folder / "x1a.pdf", pdfx(PdfxLevel::x1a));
        ADD_FAILURE() << "a plate with a soft mask was written as PDF/X-1a";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("the plate has transparency, which PDF/X-1a:2003 forbids: write PDF/X-4"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "x1a.pdf"));

    formats::write_pdf_file(*label.document, folder / "x4.pdf", pdfx(PdfxLevel::x4));
    // Every image in the press's CMYK, the logo's alpha as its soft mask.
    const std::string list = formats_test::output_of("pdfimages -list '" + (folder / "x4.pdf").string() + "'");
    EXPECT_EQ(list.find(" rgb "), std::string::npos) << list;
    EXPECT_NE(list.find(" smask "), std::string::npos) << list;
    EXPECT_NE(formats_test::slurp(folder / "x4.pdf").find("/GTS_PDFXVersion (PDF/X-4)"), std::string::npos);

    // Without the alpha, PDF/X-1a takes the plate.
    formats::LabelFile opaque = formats_test::read(plate(false), "width=\"400\" height=\"100\"");
    formats::write_pdf_file(*opaque.document, folder / "opaque.pdf", pdfx(PdfxLevel::x1a));
    EXPECT_NE(formats_test::slurp(folder / "opaque.pdf").find("/GTS_PDFXVersion (PDF/X-1a:2003)"), std::string::npos);
}

TEST(PdfxImages, TheSeparationsShowTheImagesAsGhostscriptSeparatesThePdf)
{
    formats::LabelFile label = formats_test::read(plate(true), "width=\"400\" height=\"100\"");
    simhost::Document& document = *label.document;
    const auto folder = formats_test::scratch_folder("pdfx-images-separations");
    const formats::PdfOptions options = pdfx(PdfxLevel::x4);
    formats::write_pdf_file(document, folder / "plate.pdf", options);
    const std::vector<std::string> inks = formats::plate_inks(document);
    const auto theirs = formats_test::tiffsep_true_coverage(folder / "plate.pdf", folder / "gs", inks, 72);
    ASSERT_FALSE(theirs.empty());
    formats::SeparationOptions ours;
    ours.picture.color = options.color;
    for (const auto& ink : inks) {
        std::ofstream out(folder / formats::separation_file_name(ink), std::ios::binary);
        const double coverage =
            formats::write_separation(document, formats::plate_frame(document), ink, out, ours);
        EXPECT_NEAR(coverage, theirs.at(ink), 0.2) << ink;
    }
}
