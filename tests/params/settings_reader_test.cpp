// The settings reader on its own, called directly: line ends, and texts
// that end where an entry expects more.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/message_buffer.h"
#include "params/settings_file.h"

namespace {

// A text, the position to start from and the position expected afterwards, both counted from 0.
struct SkipRow {
    const char* text;
    size_t from;
    size_t to;
};

class SkipLine : public ::testing::TestWithParam<SkipRow> {};

TEST_P(SkipLine, MovesPastOneLineEnd)
{
    size_t position = GetParam().from;
    skip_line(GetParam().text, &position);
    EXPECT_EQ(position, GetParam().to) << GetParam().text;
}

// A CR LF pair counts as one line end, so the row that starts at 2 moves to 4. A lone CR ends a
// line too, and a start in the middle of a line works like one at its beginning.
INSTANTIATE_TEST_SUITE_P(Cases, SkipLine,
                         ::testing::Values(SkipRow{"abc\ndef", 0, 4}, SkipRow{"abc\r\ndef", 0, 5}, SkipRow{"abc\rdef", 0, 4},
                                           SkipRow{"\n\nx", 0, 1}, SkipRow{"\r\n\r\n", 2, 4}, SkipRow{"ab\ncd", 1, 3},
                                           // At the end of the text it stays on the zero.
                                           SkipRow{"abc", 0, 3}, SkipRow{"", 0, 0}, SkipRow{"ab\n", 3, 3}));

TEST(SettingsReader, ALabelLongerThanTheTextStopsAtItsEnd)
{
    StepParams params{};
    // The length promises 50 characters and five are left. The label keeps those five although the
    // answer is an error, so a caller must not use the record after a failure.
    EXPECT_EQ(parse_settings("klw\n21\n50\nshort", &params), kHostCantErr);
    EXPECT_STREQ(params.Label, "short");
    EXPECT_STREQ(gMessageBuffer, "Problem with file format - tag(2) expected.");
}

TEST(SettingsReader, AValueThatCannotBeReadLeavesItsField)
{
    StepParams params{};
    // Starting values other than zero, so that a field left alone can be told from one that was
    // cleared.
    params.AroundQuantity = 4;
    params.AroundGap = 2;
    params.Label[0] = 'x';
    // With "some" as the label's length, the line after it is still passed over; otherwise "text"
    // would be taken for a tag. Unlike a missing tag, an unreadable value is no error.
    EXPECT_EQ(parse_settings("klw\n3\nmany\n2\n\xC2\xBD\n21\nsome\ntext\n0\n", &params), kHostNoErr);
    EXPECT_EQ(params.AroundQuantity, 4);
    EXPECT_EQ(params.AroundGap, 2);
    EXPECT_STREQ(params.Label, "x");
}

// A file holding the bytes, read from its start.
FILE* file_of(const std::string& bytes)
{
    FILE* file = std::tmpfile();
    if (!file) return nullptr;
    // Written by size, so that zeros within the bytes reach the file as well.
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

TEST(SettingsReader, ReadsAtMost5000CharactersAndStopsAtAZero)
{
    // One more than the most that is read, for the closing zero.
    char text[kSettingsTextSize + 1];
    FILE* file = file_of(std::string(6000, 'a'));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(read_settings_text(file, text), 5000u);
    EXPECT_EQ(std::strlen(text), 5000u);
    std::fclose(file);

    // Eight characters with the zero as the fourth: the answer counts the three before it.
    file = file_of(std::string("klw\0rest", 8));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(read_settings_text(file, text), 3u);
    EXPECT_STREQ(text, "klw");
    std::fclose(file);
}

} // namespace
