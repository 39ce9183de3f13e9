// Color through the press's profile: RGB art converted by Little CMS with
// the output profile and the rendering intent, checked against transicc
// (Little CMS's own command, package liblcms2-utils) with the same profile
// and intent; CMYK and gray as the art has them; the preview showing every
// ink through the profile as transicc shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "formats/format_error.h"
#include "formats/out/color_management.h"
#include "formats/out/ink.h"
#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "plate_checks.h"
#include "svg_fixture.h"

namespace {

using formats::ColorManagement;
using formats::RenderingIntent;

// Ghostscript's profiles (libgs-common): default_cmyk.icc is the command's
// default and has one table for every intent; ps_cmyk.icc tells the
// perceptual intent from the colorimetric ones.
const std::string kProfile = formats::kDefaultOutputProfile;
const std::string kIntentProfile = "/usr/share/color/icc/ghostscript/ps_cmyk.icc";

// transicc's answer for one color (-n: the numbers alone; -s for sRGB:
// clipped to the screen's gamut, as the preview clips), from its last line.
std::vector<double> transicc(const std::string& from, const std::string& to, int intent, const std::string& values)
{
    const std::string text = formats_test::output_of("echo '" + values + "' | transicc -i'" + from + "' -o'" + to +
                                                     "' -t" + std::to_string(intent) + " -n" +
                                                     (to == "*sRGB" ? " -s" : "") + " 2>/dev/null");
    std::istringstream lines(text);
    std::string line, last;
    while (std::getline(lines, line))
        if (line.find_first_of("0123456789") != std::string::npos) last = line;
    std::istringstream numbers(last);
    std::vector<double> out;
    for (double v; numbers >> v;) out.push_back(v);
    return out;
}

// CIE 1976 color difference of two CMYK colors (percent) printed with the profile.
double delta_e(const std::string& profile, const std::vector<double>& a, const std::vector<double>& b)
{
    auto lab = [&](const std::vector<double>& cmyk) {
        std::ostringstream text;
        for (double v : cmyk) text << v << ' ';
        return transicc(profile, "*Lab", 1, text.str());
    };
    const auto la = lab(a), lb = lab(b);
    if (la.size() != 3 || lb.size() != 3) return 1e9;
    return std::sqrt(std::pow(la[0] - lb[0], 2) + std::pow(la[1] - lb[1], 2) + std::pow(la[2] - lb[2], 2));
}

// The CMYK the page's content fills with ("c m y k k"), in percent.
std::vector<double> pdf_fill_cmyk(const std::filesystem::path& pdf)
{
    const std::string text = formats_test::output_of("qpdf --qdf --object-streams=disable '" + pdf.string() + "' -");
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(\n([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) k\n)"))) return {};
    return {100 * std::stod(m[1]), 100 * std::stod(m[2]), 100 * std::stod(m[3]), 100 * std::stod(m[4])};
}

std::filesystem::path pdf_of(const std::string& fill, RenderingIntent intent, const std::filesystem::path& folder,
                             const std::string& profile = kProfile)
{
    formats::LabelFile label =
        formats_test::read(R"svg(<rect x="10" y="10" width="80" height="80" fill=")svg" + fill + R"svg("/>)svg");
    formats::PdfOptions options;
    options.color = ColorManagement::load(profile, intent);
    const auto pdf = folder / "plate.pdf";
    formats::write_pdf_file(*label.document, pdf, options);
    return pdf;
}

} // namespace

TEST(ManagedColor, RgbArtPrintsAsTransiccConvertsItWithTheSameProfileAndIntent)
{
    struct Row {
        const char* fill;
        const char* rgb; // as transicc reads it, 0..255
    };
    const Row kRows[] = {{"rgb(128,128,128)", "128 128 128"}, {"#14c83c", "20 200 60"},
                         {"#0080ff", "0 128 255"},         {"rgb(250,240,200)", "250 240 200"},
                         {"#402010", "64 32 16"}};
    const auto folder = formats_test::scratch_folder("managed-rgb");
    for (const std::string& profile : {kProfile, kIntentProfile})
        for (RenderingIntent intent : {RenderingIntent::relative_colorimetric, RenderingIntent::perceptual}) {
            for (const Row& row : kRows) {
                SCOPED_TRACE(std::string(row.fill) + " " + formats::rendering_intent_name(intent) + " " + profile);
                const auto ours = pdf_fill_cmyk(pdf_of(row.fill, intent, folder, profile));
                const auto theirs = transicc("*sRGB", profile, static_cast<int>(intent), row.rgb);
                ASSERT_EQ(ours.size(), 4u);
                ASSERT_EQ(theirs.size(), 4u);
                EXPECT_LT(delta_e(profile, ours, theirs), 0.5);
            }
        }
}

TEST(ManagedColor, CmykAndSpotsPassUntouchedAndGrayStaysOnTheBlackPlate)
{
    const auto folder = formats_test::scratch_folder("managed-cmyk");
    const auto ours = pdf_fill_cmyk(pdf_of("device-cmyk(0.1 0.2 0.3 0.4)", RenderingIntent::perceptual, folder));
    EXPECT_EQ(ours, (std::vector<double>{10, 20, 30, 40}));

    formats::LabelFile label = formats_test::read("");
    const auto managed = ColorManagement::load(kProfile, RenderingIntent::perceptual);
    HostColor gray{};
    gray.kind = kHostGrayColor;
    gray.c.gray.gray = 0.5f;
    const formats::Ink ink = formats::ink_of(*label.document, gray, managed.get());
    EXPECT_EQ(ink.cmyk.cyan + ink.cmyk.magenta + ink.cmyk.yellow, 0);
    EXPECT_FLOAT_EQ(ink.cmyk.black, 0.5f);
}

TEST(ManagedColor, ThePreviewShowsEachInkThroughTheProfile)
{
    // Process, a spot at full strength (its alternate), registration.
    const char* body = R"svg(<defs><linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 300 C"
 tessarion:spot="true"><stop offset="0" style="stop-color:#0072ce icc-color(cmyk, 1, 0.44, 0, 0)"/></linearGradient></defs>
<rect x="10" y="10" width="20" height="20" fill="device-cmyk(0 0.5 1 0.2)"/>
<rect x="40" y="10" width="20" height="20" fill="url(#pms)"/>
<rect x="70" y="10" width="20" height="20" fill="#000" tessarion:fill="registration"/>)svg";
    struct Probe {
        double x, y;           // px in the label
        const char* cmyk;      // percent, as transicc reads it
    };
    const Probe kProbes[] = {{20, 20, "0 50 100 20"}, {50, 20, "100 44 0 0"}, {80, 20, "100 100 100 100"}};
    formats::LabelFile label = formats_test::read(body);
    const HostRect frame = formats::plate_frame(*label.document);
    const auto folder = formats_test::scratch_folder("managed-preview");
    formats::PngOptions options;
    options.color = ColorManagement::load(kProfile, RenderingIntent::perceptual);
    formats::write_png_file(*label.document, folder / "plate.png", options);
    const auto png = formats_test::read_png(folder / "plate.png");
    ASSERT_GT(png.width, 0);
    for (const Probe& probe : kProbes) {
        SCOPED_TRACE(probe.cmyk);
        const auto rgb = transicc(kProfile, "*sRGB", 1, probe.cmyk);
        ASSERT_EQ(rgb.size(), 3u);
        const uint32_t pixel = png.at(static_cast<int>(probe.x * 0.75 - frame.left),
                                      static_cast<int>(frame.top - (75 - probe.y * 0.75)));
        EXPECT_NEAR(static_cast<double>((pixel >> 16) & 0xFF), rgb[0], 1.5);
        EXPECT_NEAR(static_cast<double>((pixel >> 8) & 0xFF), rgb[1], 1.5);
        EXPECT_NEAR(static_cast<double>(pixel & 0xFF), rgb[2], 1.5);
    }
}

TEST(ManagedColor, AProfileThatIsNoCmykOutputProfileIsRefused)
{
    const auto folder = formats_test::scratch_folder("managed-refused");
    struct Refusal {
        std::filesystem::path file;
        const char* says;
    };
    const Refusal kRefusals[] = {
        {folder / "missing.icc", "cannot read the output profile"},
        {formats_test::write_text(folder / "text.icc", "not a profile"), "not an ICC profile"},
        {"/usr/share/color/icc/ghostscript/srgb.icc", "must be a CMYK profile"},
    };
    for (const auto& r : kRefusals) {
        try {
            ColorManagement::load(r.file, RenderingIntent::perceptual);
            ADD_FAILURE() << r.file << " was taken";
        } catch (const formats::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
    }
}
