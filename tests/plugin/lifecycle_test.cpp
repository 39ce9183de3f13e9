// The plug-in's life in the host: unload and reload with the globals parked
// in the host's message, and shutdown.
#include <gtest/gtest.h>

#include "simhost/fixtures.h"
#include "tests/support/platform_facts.h"
#include "tests/support/plugin_host.h"

using testing_support::PluginHost;

namespace {

bool library_in_memory() { return testing_support::library_in_memory(testing_support::kPluginFile); }

TEST(Lifecycle, UnloadAndReloadAnyNumberOfTimesKeepTheGlobals)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    simhost::fixtures::add_label(p.host.document()); // the dialog measures the die
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(p.host.unload(), kHostNoErr);
        EXPECT_NE(p.host.globals_slot(), nullptr) << "the host keeps the globals";
        EXPECT_FALSE(p.host.plugin().loaded());
        EXPECT_FALSE(library_in_memory()) << "the library really left memory";
        EXPECT_EQ(p.host.reload(), kHostNoErr);
        EXPECT_TRUE(library_in_memory());
        // The reloaded code knows its filter again: only the first filter's
        // Get Parameters reaches the parameter acquisition and its dialog.
        p.host.user().press(1);
        EXPECT_EQ(p.host.get_parameters(filter), kHostNoErr);
        EXPECT_EQ(p.host.suites.outstanding(), 0);
    }
    EXPECT_EQ(p.host.memory.live_blocks(), std::vector<std::string>{"globals"});
    EXPECT_EQ(p.host.shutdown(), kHostNoErr);
    EXPECT_TRUE(p.host.memory.live_blocks().empty()) << "the block that came back is the one freed";
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(Lifecycle, ShutdownWithoutTheBlocksSuiteStillClearsTheSlot)
{
    PluginHost p;
    p.start();
    // The table takes 29 acquisitions; the 30th is the shutdown's own.
    p.host.faults.fail("Basic.AcquireSuite", 30, kHostSuiteNotFoundErr);
    EXPECT_EQ(p.host.shutdown(), kHostSuiteNotFoundErr);
    EXPECT_EQ(p.host.globals_slot(), nullptr);
    EXPECT_EQ(p.host.suites.outstanding(), 0);
}

} // namespace
