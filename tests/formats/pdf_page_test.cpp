// Plates past PDF's page limit of 200 in: written on a page whose
// UserUnit scales them to their size, checked by qpdf and rendered by
// Ghostscript and poppler; past what PDF readers take, refused with the
// file left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "formats/format_error.h"
#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "raster_files.h"
#include "svg_fixture.h"

namespace {

using formats_test::run;

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A strip of width_in inches by 10 in, one user unit a point, outlined,
// with a black square of 400 pt near its right end.
formats::LabelFile strip(double width_in)
{
    const std::string w = std::to_string(width_in * 72);
    return formats_test::read("<rect width=\"" + w + "\" height=\"720\" fill=\"none\" stroke=\"#000\"/>" +
                                  "<rect x=\"" + std::to_string(width_in * 72 - 600) +
                                  "\" y=\"160\" width=\"400\" height=\"400\" fill=\"device-cmyk(0 0 0 1)\"/>",
                              "width=\"" + w + "pt\" height=\"720pt\" viewBox=\"0 0 " + w + " 720\"");
}

// The page dictionary's MediaBox and UserUnit, as written.
struct PageEntries {
    double width = 0, height = 0, user_unit = 1;
};

PageEntries page_entries(const std::string& pdf)
{
    PageEntries page;
    std::smatch m;
    if (std::regex_search(pdf, m, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"))) {
        page.width = std::stod(m[1]);
        page.height = std::stod(m[2]);
    }
    if (std::regex_search(pdf, m, std::regex(R"(/UserUnit ([0-9.]+))"))) page.user_unit = std::stod(m[1]);
    return page;
}

} // namespace

TEST(PdfPageTest, APlatePastTwoHundredInchesIsScaledByTheUserUnit)
{
    struct Case {
        double width_in;
        double user_unit;
    };
    // The frame adds 18 pt of margin and half the stroke on each side.
    const Case cases[] = {{100, 1}, {199, 1}, {200, 2}, {300, 2}, {400, 4}, {450, 4}};
    const auto folder = formats_test::scratch_folder("pdf-page");
    for (const auto& c : cases) {
        formats::LabelFile label = strip(c.width_in);
        const HostRect frame = formats::plate_frame(*label.document);
        const auto pdf = folder / ("plate-" + std::to_string(static_cast<int>(c.width_in)) + ".pdf");
        formats::write_pdf_file(*label.document, pdf);
        const std::string text = slurp(pdf);
        const PageEntries page = page_entries(text);
        EXPECT_EQ(page.user_unit, c.user_unit) << c.width_in << " in";
        EXPECT_LE(page.width, 14'400) << c.width_in << " in";
        // The page times its unit is the plate at its size.
        EXPECT_NEAR(page.width * page.user_unit, frame.right - frame.left, 0.01) << c.width_in << " in";
        EXPECT_NEAR(page.height * page.user_unit, frame.top - frame.bottom, 0.01) << c.width_in << " in";
        EXPECT_EQ(text.find("/Version /1.6") != std::string::npos, c.user_unit != 1) << c.width_in << " in";
        ASSERT_EQ(run("qpdf --check '" + pdf.string() + "' > /dev/null 2>&1"), 0) << c.width_in << " in";
    }
}

TEST(PdfPageTest, AThreeHundredInchPlateRendersAtItsSize)
{
    formats::LabelFile label = strip(300);
    const HostRect frame = formats::plate_frame(*label.document);
    const auto folder = formats_test::scratch_folder("pdf-300in");
    const auto pdf = folder / "plate.pdf";
    formats::write_pdf_file(*label.document, pdf);
    constexpr int dpi = 4;
    // Ghostscript honours UserUnit: the picture is the plate's size.  Poppler
    // ignores it and renders the page at half size, in the same proportions.
    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=png16m -r" + std::to_string(dpi) + " -sOutputFile='" +
                  (folder / "gs.png").string() + "' '" + pdf.string() + "'"),
              0);
    ASSERT_EQ(run("pdftoppm -r " + std::to_string(2 * dpi) + " -png -singlefile '" + pdf.string() + "' '" +
                  (folder / "poppler").string() + "'"),
              0);
    const double width_in = (frame.right - frame.left) / 72, height_in = (frame.top - frame.bottom) / 72;
    for (const char* picture : {"gs.png", "poppler.png"}) {
        const formats_test::RgbPicture png = formats_test::read_png(folder / picture);
        ASSERT_GT(png.width, 0) << picture;
        EXPECT_NEAR(png.width, width_in * dpi, 2) << picture;
        EXPECT_NEAR(png.height, height_in * dpi, 2) << picture;
        // The square's middle (page h = width - 400, v = 360) is black, the
        // middle of the strip white.
        auto at = [&](double h, double v) {
            return png.at(static_cast<int>((h - frame.left) / 72 * dpi), static_cast<int>((frame.top - v) / 72 * dpi));
        };
        EXPECT_LT(at(300 * 72 - 400, 360) & 0xFF, 64u) << picture;
        EXPECT_EQ(at(150 * 72, 360), 0xFFFFFFu) << picture;
    }
}

TEST(PdfPageTest, APlatePastWhatReadersTakeIsRefusedAndTheFileKept)
{
    struct Case {
        const char* what;
        formats::LabelFile label;
        const char* reach; // how far the message says it reaches
    };
    Case cases[] = {
        // 36,000 pt from the origin: past 32,767.
        {"a 500 in plate", strip(500), "its art reaches 36"},
        // A small plate that writes a dash of 40,000 pt.
        {"a long dash", formats_test::read("<path d=\"M0 10 H50\" stroke=\"#000\" stroke-dasharray=\"40000\"/>",
                                           "width=\"100pt\" height=\"100pt\" viewBox=\"0 0 100 100\""),
         "its art reaches 40000 pt"},
    };
    const auto folder = formats_test::scratch_folder("pdf-too-large");
    const auto pdf = folder / "plate.pdf";
    for (auto& c : cases) {
        std::ofstream(pdf) << "the old plate";
        try {
            formats::write_pdf_file(*c.label.document, pdf);
            ADD_FAILURE() << c.what << " was written";
        } catch (const formats::FormatError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("plate.pdf: the plate cannot be written as PDF: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.reach), std::string::npos) << message;
            EXPECT_NE(message.find("PDF readers take coordinates up to 32767 pt"), std::string::npos) << message;
        }
        EXPECT_EQ(slurp(pdf), "the old plate") << c.what;
    }
}
