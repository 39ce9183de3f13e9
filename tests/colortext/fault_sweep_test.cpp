// Every host call of each routine failed in turn: nothing crashes or leaks,
// and the only alerts are the routines' own messages.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>

#include "colortext/colors_list.h"
#include "colortext/job_text.h"
#include "engine/distortion.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using FaultSweep = PluginSuites;

// It is used with regex_match, so the whole alert has to fit: a message cut short or followed by
// other text fails. The name_colors message has its own form, a single digit in the parentheses
// and no errorcode part.
const std::regex kOwnMessage(R"(Problem with (insert_string|filltextrun|movetextrun|insert_colors_inset)\(\)\.  errorcode = \d+|Problem with name_colors\(\d\))");

// Each routine runs once without faults to record its host calls, then once more for each recorded
// call, with that call failing. A host call added to a routine is thus swept without any change
// here.
TEST_F(FaultSweep, EveryCallOfEachRoutineFailsInTurn)
{
    const std::pair<const char*, std::function<void()>> scenarios[] = {
        {"vertical job text", [] { insert_string("Job 12 / Label", 10, 5, 5, 1, 1, nullptr); }},
        {"inset colors list", [] { insert_colors_inset(0, 0, 0, 12, 1); }},
        {"distortion", [] { apply_distortion(0.98f, 10); }},
    };
    // The swatches last for the whole test, as clear_art removes only art. One name holds a line
    // break.
    fx::add_swatch(doc(), "Cyan", fx::cmyk(1, 0, 0, 0));
    fx::add_swatch(doc(), "Spot\nsecond line", fx::cmyk(0, 1, 0, 0));
    // Each run starts from the same document.
    const auto start = [this] {
        clear_art();
        fx::add_rect(doc(), {0, 100, 50, 0});
        fx::add_group_of_rects(doc(), {{60, 40, 70, 20}});
        fx::add_point_text(doc(), "Label", 12, {0, 200});
        host.journal.clear();
    };

    for (const auto& [name, run] : scenarios) {
        SCOPED_TRACE(name);
        start();
        host.faults.clear();
        run();
        // Copied out of the journal, because start() clears it before each of the runs that
        // follow.
        std::vector<std::string> ops;
        for (const auto& e : host.journal.entries()) ops.push_back(e.op);
        ASSERT_FALSE(ops.empty());

        std::map<std::string, int> seen;
        for (const std::string& op : ops) {
            // Faults are addressed by operation and occurrence, so a recorded sequence A, B, A is
            // failed as A #1, B #1 and A #2.
            const int nth = ++seen[op];
            SCOPED_TRACE(testing::Message() << op << " #" << nth);
            start();
            host.faults.clear();
            host.alerts.clear();
            // Counted afresh for each run, since a refused disposal in an earlier run may have
            // left a handle behind.
            const std::size_t handles = host.memory.live_handles();
            host.faults.fail(op, nth, kHostCantErr);
            run();
            // A handle whose disposal the host refuses is the host's to keep.
            if (op != "MdMemory.MdMemoryDisposeHandle") {
                EXPECT_EQ(host.memory.live_handles(), handles);
            }
            for (const std::string& alert : host.alerts) EXPECT_TRUE(std::regex_match(alert, kOwnMessage)) << alert;
        }
    }
}

} // namespace
} // namespace colortext_test
