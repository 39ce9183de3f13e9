/*
 * Checks the in-place conversion between terminated and length-prefixed strings both ways, up to
 * the largest length one byte can hold and one past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/counted_string.h"

namespace {

TEST(CountedString, ConvertsUpTo255BytesAndRefuses256)
{
    for (std::size_t length : {0u, 1u, 255u}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        std::vector<char> buffer(text.begin(), text.end());
        buffer.resize(length + 2, '\0');
        ASSERT_EQ(to_counted_string(buffer.data()), buffer.data());
        // Without the cast, a count of 255 would read back as -1 where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(buffer[0]), length);
        EXPECT_EQ(std::string(buffer.data() + 1, length), text);
        ASSERT_EQ(to_terminated_string(buffer.data()), buffer.data());
        EXPECT_EQ(std::string(buffer.data()), text);
    }
    std::vector<char> too_long(256, 'y');
    too_long.push_back('\0');
    too_long.push_back('\0');
    EXPECT_EQ(to_counted_string(too_long.data()), nullptr);
    EXPECT_EQ(std::string(too_long.data()), std::string(256, 'y')) << "left unchanged";
}

TEST(CountedString, KeepsEveryByteValue)
{
    char buffer[8] = {'\x01', '\x7f', '\x80', '\xff', 0, 0, 0, 0};
    to_counted_string(buffer);
    // The count is 4 because \x80 and \xff are ordinary text here; just the zero byte ends the
    // string.
    EXPECT_EQ(buffer[0], 4);
    to_terminated_string(buffer);
    EXPECT_STREQ(buffer, "\x01\x7f\x80\xff");
}

} // namespace
