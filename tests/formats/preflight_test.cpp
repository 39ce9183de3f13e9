// Apache PDFBox's Preflight (package libpdfbox2-java), a PDF/A-1b validator,
// on the plate's PDF/X: the clauses the two standards share (file syntax,
// the trailer's ID, the XMP metadata and its agreement with Info, device
// colors against the output intent's CMYK profile) are checked for real.
// Preflight takes only an output intent of PDF/A's subtype, so it is shown
// a copy whose intent says /GTS_PDFA1 instead of /GTS_PDFX (the same number
// of bytes: nothing else moves); the one error left is the PDF/A
// identification the file rightly does not claim.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "formats/out/color_management.h"
#include "formats/pdf_writer.h"
#include "plate_checks.h"
#include "svg_fixture.h"

namespace {

const char* kArt = R"svg(<defs><linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 300 C"
 tessarion:spot="true"><stop offset="0" style="stop-color:#0072ce icc-color(cmyk, 1, 0.44, 0, 0)"/></linearGradient></defs>
<rect x="10" y="10" width="80" height="40" fill="device-cmyk(0 0 0.08 0)"/>
<rect x="10" y="60" width="80" height="30" fill="url(#pms)" stroke="#000" tessarion:stroke="registration"/>
<path d="M20 30 H80" stroke="#203040" stroke-width="4" tessarion:overprint="stroke"/>)svg";

// The error codes Preflight reports ("7.11", ...).
std::set<std::string> preflight_errors(const std::filesystem::path& pdf)
{
    const std::string jars = "/usr/share/java/";
    std::string classpath;
    for (const char* jar : {"preflight", "pdfbox2", "fontbox2", "xmpbox", "commons-logging", "javax.activation", "jaxb-api"})
        classpath += (classpath.empty() ? "" : ":") + jars + jar + ".jar";
    const std::string text = formats_test::output_of("java -cp '" + classpath +
                                                     "' org.apache.pdfbox.preflight.Validator_A1b '" + pdf.string() +
                                                     "' 2>/dev/null");
    std::set<std::string> codes;
    const std::regex code(R"((^|\n)([0-9]+(\.[0-9]+)+) : )");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code); it != std::sregex_iterator(); ++it)
        codes.insert((*it)[2]);
    if (text.find("is not a valid PDF/A-1b file") == std::string::npos) codes.insert("no verdict: " + text);
    return codes;
}

} // namespace

TEST(Preflight, ThePlateMeetsTheClausesPdfaSharesWithPdfx)
{
    for (const auto level : {formats::pdf::PdfxLevel::x4, formats::pdf::PdfxLevel::x1a}) {
        SCOPED_TRACE(formats::pdf::pdfx_version_name(level));
        formats::LabelFile label = formats_test::read(kArt);
        formats::PdfOptions options;
        options.pdfx = {level, true};
        options.color = formats::ColorManagement::load(formats::kDefaultOutputProfile,
                                                       formats::RenderingIntent::relative_colorimetric);
        options.info.title = "Job 7";
        options.info.made = 1797552000;
        const auto folder = formats_test::scratch_folder("preflight");
        formats::write_pdf_file(*label.document, folder / "plate.pdf", options);

        std::string bytes = formats_test::slurp(folder / "plate.pdf");
        const std::string ours = "/S /GTS_PDFX /Output", theirs = "/S /GTS_PDFA1/Output";
        const auto at = bytes.find(ours);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, ours.size(), theirs);
        formats_test::write_text(folder / "as-pdfa.pdf", bytes);
        EXPECT_EQ(preflight_errors(folder / "as-pdfa.pdf"), std::set<std::string>{"7.11"});
    }
}
