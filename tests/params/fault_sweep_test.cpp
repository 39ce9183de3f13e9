// Every host call of a Get Parameters with a Load and an OK made to fail in
// turn: nothing crashes, the suites and memory balance, and the only
// messages are the plug-in's own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/dialog_host.h"

using testing_support::DialogHost;

namespace {

const std::set<std::string> kPluginMessages = {
    "Problem with PluginDlgInitProc().",
    "There is nothing to step - please select the crop box identifying the die.",
    "A 'Path' needs to be selected as the Die Bounds.",
    "Problem opening the file.",
    "Problem with file format - tag(2) expected.",
};

TEST(FaultSweep, GetParametersWithALoadSurvivesEveryFailedCall)
{
    testing_support::TempFolder folder;
    const std::string file = (folder / "job.klw").string();
    testing_support::write_file(file, "klw\n3\n2\n21\n3\nabc\n0\n");
    const auto run = [&](DialogHost& p) {
        p.user().press(39).answer_file(file).type(4, "2").press(1);
        return p.get_parameters();
    };

    std::vector<simhost::JournalEntry> calls;
    {
        DialogHost p;
        p.host.journal.clear();
        ASSERT_EQ(run(p), kHostNoErr);
        calls = p.host.journal.entries();
    }
    // One host for every run (loading the plug-in each time is slow under
    // the sanitizers); each run starts without a record.
    DialogHost p;
    std::map<std::string, int> seen;
    for (const auto& call : calls) {
        const int nth = ++seen[call.op];
        if (call.op.rfind("Basic.", 0) == 0) continue; // acquisition failures have their own tests
        SCOPED_TRACE(call.op + " #" + std::to_string(nth));
        if (p.filter->parameters) p.host.memory.dispose_handle(p.filter->parameters);
        p.filter->parameters = nullptr;
        p.host.alerts.clear();
        p.user().clear();
        p.host.dialog_manager().clear_history();
        p.host.faults.clear();
        const std::size_t handles = p.host.memory.live_handles();
        p.host.faults.fail(call.op, nth, kHostCantErr);
        run(p);
        EXPECT_EQ(p.host.suites.outstanding(), 0);
        // At most the new parameter handle, and a handle the host refused to dispose of.
        EXPECT_LE(p.host.memory.live_handles(), handles + (call.op == "MdMemory.MdMemoryDisposeHandle" ? 2u : 1u));
        for (const std::string& alert : p.host.alerts) EXPECT_TRUE(kPluginMessages.count(alert)) << alert;
    }
    EXPECT_GT(calls.size(), 300u);
}

} // namespace
