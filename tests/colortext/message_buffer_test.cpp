// The one message buffer: every message cut to fit; and the truncation of
// anchors to whole points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "colortext/whole_points.h"
#include "common/message_buffer.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using MessageBuffer = PluginSuites;

TEST_F(MessageBuffer, ALongMessageIsCutToFit)
{
    // At 300 characters the name alone overruns the buffer, so the cut falls inside it and the
    // expected text needs no ending. That holds only while the buffer is no longer than the prefix
    // and the name together.
    const std::string name(300, 'n');
    show_message("Problem with %s().  errorcode = %d", name.c_str(), 7);
    const std::string expected = ("Problem with " + name).substr(0, kMessageBufferSize - 1);
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0], expected);
    EXPECT_EQ(std::strlen(gMessageBuffer), static_cast<std::size_t>(kMessageBufferSize - 1));
}

TEST_F(MessageBuffer, EachMessageOverwritesTheLast)
{
    // A long message first, then a short one: if the short one were not terminated, the rest of
    // the 150 characters would show after it.
    format_message("%s", std::string(150, 'x').c_str());
    EXPECT_STREQ(format_message("Problem with name_colors(%d)", 2), "Problem with name_colors(2)");
    EXPECT_STREQ(gMessageBuffer, "Problem with name_colors(2)");
}

TEST(WholePoints, TruncatesTowardZero)
{
    struct Case {
        HostReal value;
        int32_t expected;
    };
    // Halves go to 0 from both sides, where rounding down would turn −0.5 into −1. Values beyond
    // the 32-bit range, such as 3e9, stop at its ends and NaN gives 0; a plain cast of these to
    // int32_t would be undefined.
    const Case cases[] = {
        {2.7f, 2},
        {-2.7f, -2},
        {0.5f, 0},
        {-0.5f, 0},
        {100, 100},
        {3e9f, INT32_MAX},
        {-3e9f, INT32_MIN},
        {std::numeric_limits<HostReal>::quiet_NaN(), 0},
        {std::numeric_limits<HostReal>::infinity(), INT32_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(whole_points(c.value), c.expected) << c.value;
}

} // namespace
} // namespace colortext_test
