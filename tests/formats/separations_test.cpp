// The separation preview against Ghostscript's separation device on our
// PDF: the same inks, and each ink's coverage within 0.1 % of the plate.
// tiffsep inks every pixel a shape touches, so its coverage is taken at
// the area itself, extrapolated from two resolutions (plate_checks.h).
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/separations_writer.h"
#include "plate_checks.h"
#include "svg_fixture.h"

namespace {

// Registration; a spot; cyan + yellow; a spot with white on it; black
// clipped to a circle; a thin magenta line; magenta text; a tint of the spot.
const char* kPlateBody = R"svg(
<defs>
 <linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" style="stop-color:#e4002b icc-color(cmyk, 0, 0.91, 0.76, 0)"/></linearGradient>
 <clipPath id="round"><circle cx="250" cy="50" r="20"/></clipPath>
</defs>
<rect x="10" y="10" width="40" height="40" fill="#000" tessarion:fill="registration"/>
<rect x="60" y="10" width="40" height="40" fill="url(#pms)"/>
<rect x="110" y="10" width="40" height="40" fill="device-cmyk(1 0 0.5 0)"/>
<rect x="160" y="10" width="40" height="40" fill="url(#pms)"/>
<rect x="170" y="20" width="20" height="20" fill="device-cmyk(0 0 0 0)"/>
<g clip-path="url(#round)"><rect x="210" y="10" width="80" height="80" fill="device-cmyk(0 0 0 1)"/></g>
<path d="M300 10 L390 90" stroke="device-cmyk(0 1 0 0)" stroke-width="0.7" fill="none"/>
<text x="10" y="90" font-size="12" fill="device-cmyk(0 1 0 0)">Job 42</text>
)svg";
const char* kRoot = "width=\"400\" height=\"100\"";

} // namespace

TEST(Separations, EachInkAsGhostscriptSeparatesOurPdf)
{
    formats::LabelFile label = formats_test::read(kPlateBody, kRoot);
    simhost::Document& document = *label.document;
    const std::vector<std::string> inks = formats::plate_inks(document);
    EXPECT_EQ(inks, (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "PANTONE 185 C"}));

    const auto folder = formats_test::scratch_folder("separations");
    formats::write_pdf_file(document, folder / "plate.pdf");
    const auto theirs = formats_test::tiffsep_true_coverage(folder / "plate.pdf", folder / "gs", inks, 72);
    ASSERT_FALSE(theirs.empty());
    // Ghostscript makes a plate of no other ink.
    std::set<std::string> plates;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "gs")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("p(", 0) == 0) plates.insert(name.substr(2, name.size() - 7));
    }
    EXPECT_EQ(plates, std::set<std::string>(inks.begin(), inks.end()));

    const HostRect frame = formats::plate_frame(document);
    for (const auto& ink : inks) {
        const auto file = folder / formats::separation_file_name(ink);
        double ours = 0;
        {
            std::ofstream out(file, std::ios::binary);
            ours = formats::write_separation(document, frame, ink, out);
        }
        EXPECT_NEAR(ours, theirs.at(ink), 0.1) << ink;
        // The file is the plate the coverage was measured on.
        const auto picture = formats_test::read_png(file);
        formats_test::Gray gray{picture.width, picture.height, {}};
        for (uint32_t p : picture.pixels) gray.pixels.push_back(static_cast<uint8_t>(p & 0xFF));
        // (over its whole pixels, of which the last row and column are only
        // partly the frame's)
        const double frame_area = (frame.right - frame.left) * (frame.top - frame.bottom);
        EXPECT_NEAR(formats_test::coverage(gray) * gray.width * gray.height / frame_area, ours, 0.01) << ink;
    }
}

TEST(Separations, FileNamesAreTheInksNames)
{
    const std::pair<const char*, const char*> kNames[] = {
        {"Cyan", "Cyan.png"},
        {"PANTONE 185 C", "PANTONE 185 C.png"},
        {"Red/Orange", "Red%2FOrange.png"},
        {"100% Gold", "100%25 Gold.png"},
        {"back\\slash", "back%5Cslash.png"},
        {"..", "%...png"},
    };
    for (const auto& [ink, file] : kNames) EXPECT_EQ(formats::separation_file_name(ink), file) << ink;
}
