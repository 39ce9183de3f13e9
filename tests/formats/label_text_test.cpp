// A label's own fonts and scripts through every output, checked by tools
// no one here wrote: pdffonts and pdftotext read the PDF's fonts and text,
// pdftoppm and rsvg-convert render the PDF and the SVG beside our PNG
// preview, Ghostscript's separations print a spot-colored line.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_writer.h"
#include "raster_files.h"
#include "svg_fixture.h"

namespace {

using formats_test::run;

// A bold serif heading, an italic line, Greek, Japanese, Hebrew inside a
// Latin line with a bold tspan, and a line in a spot ink.
const char* kLabel = R"svg(
<defs>
 <linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 300 C" tessarion:spot="true">
  <stop offset="0" style="stop-color:#0067b9 icc-color(cmyk, 1, 0.44, 0, 0)"/></linearGradient>
</defs>
<text x="20" y="40" style="font-family:'DejaVu Serif',serif;font-weight:bold;font-size:28px">Bold Heading</text>
<text x="20" y="75" style="font:italic 20px 'Noto Sans', sans-serif" fill="#c00">An italic line, office</text>
<text x="20" y="110" font-family="Noto Sans" font-size="20">Ελληνικά: συστατικά</text>
<text x="20" y="145" font-family="Noto Sans CJK JP" font-size="20">日本のブランド</text>
<text x="20" y="180" font-family="DejaVu Sans" font-size="18">Mixed <tspan font-weight="bold">bold</tspan> שלום</text>
<text x="20" y="215" font-family="DejaVu Sans" font-size="24" fill="url(#pms)">SPOT INK</text>
)svg";
const char* kRoot = "width=\"400\" height=\"240\"";

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LabelTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        label_ = formats_test::read(kLabel, kRoot);
        folder_ = formats_test::scratch_folder("label_text");
        pdf_ = folder_ / "plate.pdf";
        formats::write_pdf_file(*label_.document, pdf_);
    }
    formats::LabelFile label_;
    std::filesystem::path folder_, pdf_;
};

// The share of pixels whose gray differs by more than half the scale.
double differing_share(const formats_test::RgbPicture& a, const formats_test::RgbPicture& b)
{
    auto gray = [](uint32_t p) { return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3.0; };
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) differ += std::abs(gray(a.at(x, y)) - gray(b.at(x, y))) > 128;
    return static_cast<double>(differ) / (a.width * a.height);
}

// Both pictures in cells of 8 x 8 pixels: the share of the cells with ink
// in either whose mean gray differs by more than a quarter of the scale.
// Edges and hinting average out; a glyph turned or moved by its width
// does not.
double differing_cells(const formats_test::RgbPicture& a, const formats_test::RgbPicture& b)
{
    auto gray = [](uint32_t p) { return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3.0; };
    int cells = 0, differ = 0;
    for (int y0 = 0; y0 + 8 <= a.height; y0 += 8)
        for (int x0 = 0; x0 + 8 <= a.width; x0 += 8) {
            double ma = 0, mb = 0;
            for (int y = y0; y < y0 + 8; ++y)
                for (int x = x0; x < x0 + 8; ++x) {
                    ma += gray(a.at(x, y)) / 64;
                    mb += gray(b.at(x, y)) / 64;
                }
            if (ma > 250 && mb > 250) continue;
            ++cells;
            differ += std::abs(ma - mb) > 64;
        }
    return cells ? static_cast<double>(differ) / cells : 0;
}

int inked(const formats_test::RgbPicture& picture)
{
    int n = 0;
    for (uint32_t p : picture.pixels) n += p != 0xFFFFFFu;
    return n;
}

} // namespace

TEST_F(LabelTextTest, EveryFontIsEmbeddedAsASubsetAndTheTextComesBack)
{
    ASSERT_EQ(run("pdffonts '" + pdf_.string() + "' > '" + (folder_ / "fonts.txt").string() + "' 2>&1"), 0);
    std::istringstream lines(slurp(folder_ / "fonts.txt"));
    std::string line;
    int fonts = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line.starts_with("name") || line.starts_with("---")) continue;
        ++fonts;
        // The columns after the encoding: emb sub uni.
        EXPECT_NE(line.find("Identity-H       yes yes yes"), std::string::npos) << line;
        EXPECT_EQ(line[6], '+') << "a subset's tagged name: " << line;
    }
    // DejaVu Serif Bold, Noto Sans Italic, Noto Sans, Noto Sans CJK JP,
    // DejaVu Sans and its bold.
    EXPECT_EQ(fonts, 6);

    ASSERT_EQ(run("pdftotext '" + pdf_.string() + "' '" + (folder_ / "text.txt").string() + "'"), 0);
    const std::string text = slurp(folder_ / "text.txt");
    for (const char* expected : {"Bold Heading", "An italic line, office", "Ελληνικά: συστατικά", "日本のブランド",
                                 "Mixed bold", "שלום", "SPOT INK"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
}

TEST_F(LabelTextTest, ThePdfAndThePreviewDrawTheGlyphsRsvgDraws)
{
    formats::write_svg_file(*label_.document, folder_ / "plate.svg");
    formats::PngOptions at_144_dpi;
    at_144_dpi.pixels_per_point = 2;
    formats::write_png_file(*label_.document, folder_ / "plate.png", at_144_dpi);
    ASSERT_EQ(run("rsvg-convert -b white --dpi-x 144 --dpi-y 144 -o '" + (folder_ / "rsvg.png").string() + "' '" +
                  (folder_ / "plate.svg").string() + "'"),
              0);
    ASSERT_EQ(run("pdftoppm -r 144 -png -singlefile '" + pdf_.string() + "' '" + (folder_ / "poppler").string() + "'"),
              0);
    const auto theirs = formats_test::read_png(folder_ / "rsvg.png");
    ASSERT_GT(inked(theirs), 2000) << "rsvg drew the text";
    for (const char* file : {"plate.png", "poppler.png"}) {
        SCOPED_TRACE(file);
        const auto ours = formats_test::read_png(folder_ / file);
        ASSERT_EQ(ours.width, theirs.width);
        ASSERT_EQ(ours.height, theirs.height);
        // Anti-aliasing differs at glyph edges (poppler's measured 1.1 %,
        // the preview's 0.6 % at 144 dpi): at most 2 % of the pixels differ
        // by more than half the gray scale.  A glyph missing, moved by a
        // stroke's width or in another face differs by far more.
        EXPECT_LT(differing_share(ours, theirs), 0.02);
    }
}

TEST_F(LabelTextTest, TextInASpotInkPrintsOnlyOnThatPlate)
{
    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" +
                  (folder_ / "p.tif").string() + "' '" + pdf_.string() + "'"),
              0);
    const HostRect frame = formats::plate_frame(*label_.document);
    // The spot line's box, px of the label (y down) to pixels of the plate.
    auto count = [&](const char* plate) {
        const formats_test::Gray gray = formats_test::read_gray_tiff(folder_ / plate);
        EXPECT_GT(gray.width, 0) << plate;
        int n = 0;
        for (double px = 20; px < 150; px += 0.5)
            for (double py = 195; py < 218; py += 0.5) {
                const int x = static_cast<int>(px * 0.75 - frame.left);
                const int y = static_cast<int>(frame.top - (180 - py * 0.75));
                if (x >= 0 && y >= 0 && x < gray.width && y < gray.height) n += gray.at(x, y) < 128;
            }
        return n;
    };
    EXPECT_GT(count("p(PANTONE 300 C).tif"), 100);
    for (const char* plate : {"p(Cyan).tif", "p(Magenta).tif", "p(Yellow).tif", "p(Black).tif"})
        EXPECT_EQ(count(plate), 0) << plate;
}

TEST(LabelFonts, AMissingFamilyIsWarnedWithItsSubstitute)
{
    formats::LabelFile file = formats_test::read(
        R"(<text x="10" y="20" font-family="Tessarion Missing Face">a</text>
           <text x="10" y="40" font-family="Tessarion Missing Face, serif">b</text>)");
    ASSERT_EQ(file.warnings.size(), 1u) << "a generic family stands in without a word";
    const std::string what = file.warnings[0].message;
    EXPECT_NE(what.find("\"Tessarion Missing Face\" is not installed"), std::string::npos) << what;
    EXPECT_NE(what.find(".ttf"), std::string::npos) << "names the file used: " << what;
}

// Text on a path and turned glyphs, which rsvg-convert does not draw,
// against Inkscape's own render of the label.  A white page-sized die
// makes the plate's frame the page with its 18 pt margin.
TEST(LabelTextOnPath, DrawsAsInkscapeDrawsIt)
{
    const std::string body =
        "<rect id=\"die\" x=\"0\" y=\"0\" width=\"400\" height=\"266.6667\" fill=\"#fff\" stroke=\"none\"/>"
        "<path id=\"arc\" d=\"M 40 200 C 100 40 300 40 360 200\" fill=\"none\" stroke=\"none\"/>"
        "<text font-family=\"DejaVu Sans\" font-size=\"22\"><textPath xlink:href=\"#arc\" startOffset=\"50%\" "
        "text-anchor=\"middle\">Text along a curve</textPath></text>"
        "<text x=\"30 60 90 120\" y=\"240 250 240 250\" rotate=\"0 10 20 30\" font-family=\"DejaVu Serif\" "
        "font-size=\"24\">WAVE</text>";
    const std::string root = "width=\"300pt\" height=\"200pt\" viewBox=\"0 0 400 266.6667\"";
    const auto folder = formats_test::scratch_folder("text_on_path");
    {
        std::ofstream(folder / "label.svg") << formats_test::svg(body, root);
    }
    formats::LabelFile label = formats_test::read(body, root);
    formats::PngOptions at_144_dpi;
    at_144_dpi.pixels_per_point = 2;
    formats::write_png_file(*label.document, folder / "ours.png", at_144_dpi);
    ASSERT_EQ(run("cd '" + folder.string() + "' && timeout --kill-after=10 120 xvfb-run -a inkscape label.svg "
                  "--export-type=png --export-dpi=144 --export-background=white --export-background-opacity=1 "
                  "--export-filename=inkscape.png > inkscape.log 2>&1"),
              0)
        << slurp(folder / "inkscape.log");
    const auto ours = formats_test::read_png(folder / "ours.png");
    const auto theirs = formats_test::read_png(folder / "inkscape.png");
    ASSERT_EQ(theirs.width, 600);
    ASSERT_EQ(ours.width, theirs.width + 72);
    // Ours, less its margin, over Inkscape's page; anti-aliasing differs at
    // glyph edges (measured 1.0 % of the pixels at 72 dpi): at most 2 %.
    formats_test::RgbPicture page{theirs.width, theirs.height, {}};
    for (int y = 0; y < theirs.height; ++y)
        for (int x = 0; x < theirs.width; ++x) page.pixels.push_back(ours.at(x + 36, y + 36));
    ASSERT_GT(inked(theirs), 1000) << "Inkscape drew the text";
    EXPECT_LT(differing_share(page, theirs), 0.02);
    // Inkscape spaces text on a path with its kerning, we a cluster at a
    // time: measured 4 % of the inked cells apart, 28 % with the glyphs
    // turned the wrong way.
    EXPECT_LT(differing_cells(page, theirs), 0.1);
}
