// Runs shaped with HarfBuzz in the fonts they ask for: what the host
// measures and the outputs draw.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "simhost/document/font_metrics.h"
#include "simhost/fonts/system/run_shaping.h"

namespace {

using simhost::FontRequest;
using simhost::FontStyle;
using simhost::fonts::shape_run;

FontRequest family(const char* families) { return FontRequest{families, 400, FontStyle::normal, 100}; }

// The kerning pairs of the host font's AFM file, URW's own account of the
// same font, to check the shaped widths against.
std::map<std::string, double> afm_kerning()
{
    std::ifstream in(simhost::kDefaultFontMetricsFile);
    std::map<std::string, double> pairs;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key, left, right;
        double value = 0;
        if (words >> key >> left >> right >> value && key == "KPX") pairs[left + " " + right] = value;
    }
    return pairs;
}

TEST(RunShaping, TheHostsFontAdvancesByItsWidthsAndKerning)
{
    const simhost::FontMetrics afm = simhost::read_font_metrics(simhost::kDefaultFontMetricsFile);
    const auto kerning = afm_kerning();
    ASSERT_FALSE(kerning.empty());
    // "r t" and "s t" are kerned in the font: the shaped advance is the
    // widths and the pairs, the way the plate now draws it.
    const double expected =
        afm.advance("start", 1000) + kerning.at("s t") + kerning.at("t a") + kerning.at("r t");
    EXPECT_NEAR(shape_run({}, "start", 10).advance, expected * 10 / 1000, 1e-9);
}

TEST(RunShaping, ACharacterTheFontLacksIsSetInAFaceThatHasIt)
{
    for (const char* text : {"OK \xE2\x9C\x93", "\xE6\x97\xA5\xE6\x9C\xAC"}) { // ✓, 日本
        SCOPED_TRACE(text);
        const auto run = shape_run({}, text, 12);
        ASSERT_FALSE(run.glyphs.empty());
        const auto& last = run.glyphs.back();
        EXPECT_NE(last.glyph, 0u) << "no .notdef box";
        EXPECT_NE(last.face->family, "Nimbus Sans");
        EXPECT_GT(run.advance, 0);
    }
}

TEST(RunShaping, LigaturesAndMarksKeepTheirCharacters)
{
    // "fi" in Noto Serif is one ligature glyph for two characters.
    const auto ligature = shape_run(family("Noto Serif"), "fi", 10);
    ASSERT_EQ(ligature.glyphs.size(), 1u);
    EXPECT_EQ(ligature.glyphs[0].cluster, 0u);
    EXPECT_EQ(ligature.glyphs[0].cluster_end, 2u);

    // x + combining acute (no precomposed form): the mark stands over the x.
    const auto marked = shape_run(family("DejaVu Sans"), "x\xCC\x81", 10);
    ASSERT_EQ(marked.glyphs.size(), 2u);
    EXPECT_LT(marked.glyphs[1].x, marked.glyphs[0].x + marked.glyphs[0].advance);
    EXPECT_NEAR(marked.advance, shape_run(family("DejaVu Sans"), "x", 10).advance, 1e-9);
}

TEST(RunShaping, RightToLeftTextIsInVisualOrderAndArabicJoins)
{
    // "ab" then Hebrew alef bet: the bet (bytes 4..5) stands left of the alef.
    const auto mixed = shape_run(family("DejaVu Sans"), "ab \xD7\x90\xD7\x91", 10);
    ASSERT_EQ(mixed.glyphs.size(), 5u);
    EXPECT_EQ(mixed.glyphs[0].cluster, 0u);
    EXPECT_EQ(mixed.glyphs[3].cluster, 5u);
    EXPECT_EQ(mixed.glyphs[4].cluster, 3u);
    for (std::size_t i = 1; i < mixed.glyphs.size(); ++i) EXPECT_GT(mixed.glyphs[i].x, mixed.glyphs[i - 1].x);

    // Hebrew, a number and Hebrew on a left-to-right line: the Hebrew
    // reads right to left around the number, whose digits stay in order.
    const auto hebrew = shape_run(family("DejaVu Sans"), "\xD7\x90 12 \xD7\x91", 10);
    ASSERT_EQ(hebrew.glyphs.size(), 6u);
    EXPECT_EQ(hebrew.glyphs[0].cluster, 6u); // bet
    EXPECT_EQ(hebrew.glyphs[2].cluster, 3u); // 1
    EXPECT_EQ(hebrew.glyphs[3].cluster, 4u); // 2
    EXPECT_EQ(hebrew.glyphs[5].cluster, 0u); // alef

    // Arabic seen joined: the initial form of beh is not its isolated form.
    const auto alone = shape_run(family("Noto Sans Arabic"), "\xD8\xA8", 10);
    const auto joined = shape_run(family("Noto Sans Arabic"), "\xD8\xA8\xD8\xA8", 10);
    ASSERT_EQ(alone.glyphs.size(), 1u);
    ASSERT_EQ(joined.glyphs.size(), 2u);
    EXPECT_NE(joined.glyphs[0].glyph, alone.glyphs[0].glyph);
    EXPECT_NE(joined.glyphs[1].glyph, alone.glyphs[0].glyph);
}

TEST(RunShaping, PositionsScaleWithTheSize)
{
    const auto small = shape_run(family("DejaVu Serif"), "AVATAR", 10);
    const auto large = shape_run(family("DejaVu Serif"), "AVATAR", 25);
    ASSERT_EQ(small.glyphs.size(), large.glyphs.size());
    for (std::size_t i = 0; i < small.glyphs.size(); ++i) EXPECT_NEAR(large.glyphs[i].x, small.glyphs[i].x * 2.5, 1e-9);
    EXPECT_GT(small.ascent, 0);
    EXPECT_LT(small.descent, 0);
}

} // namespace
