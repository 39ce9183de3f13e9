// Reading the text font's metrics from an AFM file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "simhost/document/font_metrics.h"

namespace {

namespace fs = std::filesystem;

// Writes metrics text to temporary files for the reader to open, and removes them when the test
// ends, whether or not it passed.
class AfmFile : public ::testing::Test {
protected:
    fs::path write(const std::string& text)
    {
        // The seed and the test's name make up the file name, so different tests do not share a
        // file. Two writes within one test do reuse the same path, the second replacing the first.
        const fs::path file = fs::temp_directory_path() /
                              ("tessarion_afm_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".afm");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed to the reader.
        std::ofstream(file) << text;
        files_.push_back(file);
        return file;
    }
    ~AfmFile() override
    {
        // A path listed twice does no harm: removing a file that is already gone returns false and
        // does not throw.
        for (const auto& f : files_) fs::remove(f);
    }

private:
    std::vector<fs::path> files_;
};

// The sample sets a trap at code 39: the file gives it to quotesight's width of 150, while
// quotesingle, 300 wide, has no code (-1). A reader that trusted the codes would pick the wrong
// width.
const char* kSmallAfm = "StartFontMetrics 2.0\n"
                        "FontName Small-Regular\n"
                        "Ascender 700\n"
                        "Descender -200\n"
                        "StartCharMetrics 4\n"
                        "C 32 ; WX 250 ; N space ; B 0 0 0 0 ;\n"
                        "C 65 ; WX 600 ; N A ; B 10 0 590 700 ;\n"
                        "C 39 ; WX 150 ; N quoteright ; B 10 500 140 700 ;\n"
                        "C -1 ; WX 300 ; N quotesingle ; B 10 500 290 700 ;\n"
                        "C -1 ; WX 900 ; N Adieresis ; B 10 0 590 900 ;\n"
                        "EndCharMetrics\n"
                        "EndFontMetrics\n";

TEST_F(AfmFile, WidthsFollowWinAnsiEncodingByGlyphName)
{
    const simhost::FontMetrics font = simhost::read_font_metrics(write(kSmallAfm));
    // The two names are kept apart: font_name is Helvetica even though the file calls itself
    // Small-Regular, which goes to metrics_name.
    EXPECT_EQ(font.font_name, "Helvetica");
    EXPECT_EQ(font.metrics_name, "Small-Regular");
    EXPECT_EQ(font.ascent, 700);
    EXPECT_EQ(font.descent, -200);
    EXPECT_EQ(font.widths[' '], 250);
    EXPECT_EQ(font.widths['A'], 600);
    // Code 39 is quotesingle in WinAnsiEncoding, whatever the file's own
    // encoding puts there; 0xC4 is Adieresis.
    EXPECT_EQ(font.widths['\''], 300);
    // Adieresis also has code -1 in the sample, so this width can only be found through the
    // glyph's name.
    EXPECT_EQ(font.widths[0xC4], 900);
    EXPECT_EQ(font.widths['B'], 0) << "a glyph the file lacks";
    EXPECT_EQ(font.widths['\n'], 0);
    // Widths are in thousandths of the font size: 600 + 250 + 600 = 1450, which at size 10 is
    // 14.5.
    EXPECT_DOUBLE_EQ(font.advance("A A", 10), (600 + 250 + 600) * 10 / 1000.0);
}

TEST_F(AfmFile, AscentAndDescentFromTheGlyphsWhenTheFileGivesNone)
{
    const simhost::FontMetrics font = simhost::read_font_metrics(write("StartFontMetrics 3.0\n"
                                                                       "Ascender 0\nDescender 0\n"
                                                                       "StartCharMetrics 2\n"
                                                                       "C 100 ; WX 556 ; N d ; B 26 -23 495 729 ;\n"
                                                                       "C 112 ; WX 556 ; N p ; B 54 -218 523 539 ;\n"
                                                                       "EndCharMetrics\n"));
    // Zeros in the header count as not given. The ascent is then the highest box top, 729 from d,
    // and the descent the lowest box bottom, -218 from p.
    EXPECT_EQ(font.ascent, 729);
    EXPECT_EQ(font.descent, -218);
}

TEST_F(AfmFile, AFileThatCannotServeIsRefusedWithItsName)
{
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each text breaks one requirement, and the reason is a fragment looked for in the message,
    // not the whole of it.
    const Case cases[] = {
        {"not AFM", "hello\n", "not an AFM file"},
        {"empty", "", "empty"},
        {"no glyphs", "StartFontMetrics 3.0\nAscender 700\nDescender -200\n", "no character metrics"},
        {"no ascender", "StartFontMetrics 3.0\nStartCharMetrics 1\nC 65 ; WX 600 ; N A ; B 0 0 1 1 ;\n",
         "no Ascender"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = write(c.text);
        try {
            simhost::read_font_metrics(file);
            // Reached only when the reader did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const simhost::FontMetricsError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(FontMetrics, AMissingFileIsAnErrorThatSaysWhatToInstall)
{
    try {
        simhost::read_font_metrics("/nonexistent/NimbusSans-Regular.afm");
        FAIL() << "a missing file was accepted";
    } catch (const simhost::FontMetricsError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("/nonexistent/NimbusSans-Regular.afm"), std::string::npos) << what;
        EXPECT_NE(what.find("fonts-urw-base35"), std::string::npos) << what;
    }
}

// The font the host sets text in: Helvetica's widths, as URW's metric
// clone gives them.
TEST(FontMetrics, TheTextFontIsHelveticaCompatible)
{
    const simhost::FontMetrics& font = simhost::text_font();
    EXPECT_EQ(font.font_name, "Helvetica");
    EXPECT_EQ(font.widths['H'], 722);
    EXPECT_EQ(font.widths['i'], 222);
    EXPECT_EQ(font.widths[' '], 278);
    EXPECT_EQ(font.widths['0'], 556);
    // Only limits are checked for the ascent and descent, while the widths above must match
    // exactly.
    EXPECT_GT(font.ascent, 700);
    EXPECT_LT(font.descent, -200);
}

} // namespace
