// every-tag.klw, written by hand: each tag with a value no other tag holds,
// in the writer's order.  Read field by field, and written back from a
// record filled field by field, it catches a tag that fills another's field
// where a save-then-load round trip through the one table cannot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/message_buffer.h"
#include "params/settings_file.h"
#include "tests/support/platform_facts.h"
#include "tests/support/text_files.h"

namespace {

// The build has to define PARAMS_FIXTURES_DIR. The file is used in two ways: parsed into a record,
// and compared as text with what the writer produces.
const std::filesystem::path kEveryTagFile = std::filesystem::path(PARAMS_FIXTURES_DIR) / "every-tag.klw";

// What the file holds, field by field.
StepParams every_tag_record()
{
    // Starting from zeros matters for the label: its bytes after the terminator take part in the
    // comparison of the whole record.
    StepParams s{};
    // The integers all differ from one another, and so do the reals, so a value in the wrong field
    // shows. For that, switches and popups hold numbers such as 9 or 13 that are no real setting.
    // The reals are exact in binary and can be compared without a tolerance.
    s.AcrossQuantity = 6;                   // tag 1
    s.AroundGap = 2.5f;                     // 2
    s.AroundQuantity = 5;                   // 3
    s.AcrossGap = 4.25f;                    // 4
    s.CMWidth = 6.75f;                      // 6
    s.CMWeight = 7.125f;                    // 7
    s.CMOffset = 8.375f;                    // 8
    s.BearerBarsOn = 3;                     // 9
    s.BBWidth = 10.5f;                      // 10
    s.BBOffset = 11.625f;                   // 11
    s.RegMarksList = 2;                     // 12
    s.RegMarks = 8;                         // 13
    s.RegMarksWeight = 14.25f;              // 14
    s.DistortionOn = 1;                     // 15
    s.DistortionAmt = 98.5f;                // 16
    s.RunningLinesOn = 9;                   // 17
    s.ShadowOn = 10;                        // 18
    s.ShadowWidth = 19.875f;                // 19
    // The spaces check that a label of several words is read whole and not cut at the first one.
    std::strcpy(s.Label, "Job 21: two words"); // 21
    s.LabelSize = 14;                       // 22
    s.RunningLinesOffset = 23.25f;          // 23
    s.RunningLinesWeight = 24.75f;          // 24
    s.RegMarksAlign = 11;                   // 25
    s.ColorsList = 12;                      // 26
    s.ColorsOffset = 27.5f;                 // 27
    s.IncludeDie = 13;                      // 28
    s.LabelSide = 4;                        // 29
    s.CMPosition = 15;                      // 30
    s.LabelOffset = 31.125f;                // 31
    s.BBHeight = 32.75f;                    // 32
    s.LabelColor = 16;                      // 33
    s.RunningLinesExtend = 34.5f;           // 34
    s.ShadowOffset = 35.25f;                // 35
    s.ShadowExtend = 36.625f;               // 36
    return s;
}

// Puts the name of the field into the failure message, which would otherwise show two bare
// numbers.
#define EXPECT_FIELD(read, expected, name) EXPECT_EQ(read.name, expected.name) << #name
// The fields are compared one by one so that a failure names the culprit. A field added to the
// record needs its line here and a value in every_tag_record.
void expect_same_fields(const StepParams& read, const StepParams& expected)
{
    EXPECT_FIELD(read, expected, AroundQuantity);
    EXPECT_FIELD(read, expected, AcrossGap);
    EXPECT_FIELD(read, expected, AcrossQuantity);
    EXPECT_FIELD(read, expected, AroundGap);
    EXPECT_FIELD(read, expected, CMWidth);
    EXPECT_FIELD(read, expected, CMWeight);
    EXPECT_FIELD(read, expected, CMOffset);
    EXPECT_FIELD(read, expected, CMPosition);
    EXPECT_FIELD(read, expected, BBWidth);
    EXPECT_FIELD(read, expected, BBHeight);
    EXPECT_FIELD(read, expected, BBOffset);
    EXPECT_FIELD(read, expected, BearerBarsOn);
    EXPECT_FIELD(read, expected, RegMarks);
    EXPECT_FIELD(read, expected, RegMarksWeight);
    EXPECT_FIELD(read, expected, RegMarksList);
    EXPECT_FIELD(read, expected, RegMarksAlign);
    EXPECT_FIELD(read, expected, RunningLinesOn);
    EXPECT_FIELD(read, expected, RunningLinesExtend);
    EXPECT_FIELD(read, expected, RunningLinesOffset);
    EXPECT_FIELD(read, expected, RunningLinesWeight);
    EXPECT_FIELD(read, expected, ShadowOn);
    EXPECT_FIELD(read, expected, ShadowExtend);
    EXPECT_FIELD(read, expected, ShadowOffset);
    EXPECT_FIELD(read, expected, ShadowWidth);
    EXPECT_FIELD(read, expected, DistortionAmt);
    EXPECT_FIELD(read, expected, DistortionOn);
    EXPECT_FIELD(read, expected, ColorsList);
    EXPECT_FIELD(read, expected, ColorsOffset);
    // Comparing the arrays directly would compare their addresses, so both are turned into
    // strings.
    EXPECT_EQ(std::string(read.Label), std::string(expected.Label)) << "Label";
    EXPECT_FIELD(read, expected, LabelSize);
    EXPECT_FIELD(read, expected, LabelSide);
    EXPECT_FIELD(read, expected, LabelOffset);
    EXPECT_FIELD(read, expected, LabelColor);
    EXPECT_FIELD(read, expected, IncludeDie);
    // Catches what the lines above cannot see, such as stray bytes left behind the end of the
    // label. Both records have to start zeroed for this to hold.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof expected), 0) << "the whole record";
}
#undef EXPECT_FIELD

// The settings text of the file.
std::string every_tag_text()
{
    // Text mode turns the line ends of the platform into a single newline, which the check for the
    // closing 0 line relies on.
    std::FILE* file = std::fopen(kEveryTagFile.string().c_str(), "r");
    // An empty text stands for a file that did not open; the tests check for it before parsing.
    if (!file) return {};
    // The extra character leaves room for the terminator, which the conversion to a string on
    // return depends on.
    char text[kSettingsTextSize + 1];
    read_settings_text(file, text);
    std::fclose(file);
    return text;
}

TEST(EveryTagFile, EachTagFillsItsOwnField)
{
    const std::string text = every_tag_text();
    ASSERT_FALSE(text.empty()) << kEveryTagFile;
    StepParams read{};
    ASSERT_EQ(parse_settings(text.c_str(), &read), kHostNoErr) << gMessageBuffer;
    expect_same_fields(read, every_tag_record());
}

TEST(EveryTagFile, IsWhatTheWriterWritesForItsRecord)
{
    testing_support::TempFolder folder;
    const auto written = folder / "written.klw";
    std::FILE* file = std::fopen(written.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    const StepParams record = every_tag_record();
    EXPECT_EQ(write_settings(file, &record), kHostNoErr);
    // Closing flushes the buffered output; read before this, the file could still be incomplete.
    std::fclose(file);
    // The writer's file was opened in text mode and has the platform's line ends, so the fixture's
    // are converted to match before the comparison.
    EXPECT_EQ(testing_support::read_file(written),
              testing_support::with_line_ends(testing_support::read_file(kEveryTagFile),
                                              testing_support::text_line_end()));
}

// Tags 5 and 20 hold an integer that is read and dropped: after every
// other entry, they would override whichever field they filled.
TEST(EveryTagFile, TagsFiveAndTwentyChangeNoField)
{
    std::string text = every_tag_text();
    // Without two characters, size() - 2 would wrap around to a huge position.
    ASSERT_GE(text.size(), 2u);
    ASSERT_EQ(text.substr(text.size() - 2), "0\n");
    // The new entries go in front of the closing tag 0, so the text ends in 5, 77, 20, 88, 0, one
    // to a line. No field of the record holds 77 or 88, so either would show wherever it landed.
    text.insert(text.size() - 2, "5\n77\n20\n88\n");
    StepParams read{};
    ASSERT_EQ(parse_settings(text.c_str(), &read), kHostNoErr) << gMessageBuffer;
    expect_same_fields(read, every_tag_record());
}

} // namespace
