// Acquisition and release of the host's suites: the table's order, failures
// at each entry, and nested entries into PluginMain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/plugin_host.h"

using testing_support::PluginHost;

namespace {

// Suite names and versions in the order the plug-in acquires them. The tests below use the
// position in this list as the number of the acquisition, so a suite added to the plug-in must be
// added here at the same place, and the literal 26 and 29 below adjusted.
const std::vector<std::pair<std::string, int>> kTable = {
    {"SP Blocks Suite", 2}, {"SP Access Suite", 3}, {"AI MdMemory Suite", 1}, {"AI Real Math Suite", 1},
    {"AI Art Suite", 9}, {"AI User Suite", 5}, {"AI Matching Art Suite", 4}, {"AI Path Suite", 4},
    {"AI Path Style Suite", 5}, {"AI Random Suite", 3}, {"AI Document Suite", 7}, {"ADM List Suite", 1},
    {"ADM Entry Suite", 2}, {"ADM Drawer Suite", 3}, {"AI Preference Suite", 2}, {"AI Action Manager Suite", 2},
    {"AI Swatch List Suite", 4}, {"AI Shape Construction Suite", 4}, {"AI Group Suite", 2},
    {"AI Transform Art Suite", 1}, {"AI Text Run Suite", 7}, {"AI Text Path Suite", 4},
    {"AI Plugin Group Suite", 3}, {"AI Menu Suite", 7}, {"AI Filter Suite", 2}, {"ADM Basic Suite", 2},
    {"ADM Dialog Suite", 3}, {"ADM Item Suite", 4}, {"ADM Icon Suite", 1},
};

// Releases run in the same order as acquisitions, not in reverse. The host is new and gets a
// single message, so the journal holds exactly one walk each way.
TEST(Suites, AcquiredAndReleasedInTableOrder)
{
    PluginHost p;
    p.host.about();
    std::vector<std::string> acquired, released;
    for (const auto& e : p.host.journal.entries()) {
        if (e.op == "Basic.AcquireSuite") acquired.push_back(e.args);
        if (e.op == "Basic.ReleaseSuite") released.push_back(e.args);
    }
    ASSERT_EQ(acquired.size(), kTable.size());
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        // The journal shows the arguments as text, the name in quotes and then the version, as in
        // "SP Blocks Suite", 2.
        const std::string expected = "\"" + kTable[i].first + "\", " + std::to_string(kTable[i].second);
        EXPECT_EQ(acquired[i], expected);
        EXPECT_EQ(released[i], expected);
    }
}

// Entry i (from 0) fails with !MEM: the walk stops there, everything held is
// released, and only entries after the ADM Basic Suite (the 26th) can alert.
TEST(Suites, FailureAtEachEntryOfTheTable)
{
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        SCOPED_TRACE(kTable[i].first);
        PluginHost p;
        // Planned faults count calls from 1 while the table counts from 0, hence the + 1.
        p.host.faults.fail("Basic.AcquireSuite", static_cast<int>(i) + 1, kHostOutOfMemoryErr);
        EXPECT_EQ(p.host.about(), kHostOutOfMemoryErr);
        EXPECT_EQ(p.host.journal.count("Basic.AcquireSuite"), i + 1);
        // The entry that failed was never held, so it is not released: with i = 26, the ADM Dialog
        // Suite, there are 27 attempts and 26 releases.
        EXPECT_EQ(p.host.journal.count("Basic.ReleaseSuite"), i);
        EXPECT_EQ(p.host.suites.outstanding(), 0);
        // Index 25 is the ADM Basic Suite itself. The alert is shown through that suite, so its
        // own failure has to stay silent as well.
        if (i < 26) {
            EXPECT_TRUE(p.host.alerts.empty());
        } else {
            const std::string expected = "Error: " + std::to_string(kHostOutOfMemoryErr) + ", suite: " +
                                         kTable[i].first + ", version: " + std::to_string(kTable[i].second) + "!";
            EXPECT_EQ(p.host.alerts, std::vector<std::string>{expected});
        }
        // The next message acquires from a clean start.
        p.host.journal.clear();
        // The fault was tied to one call number, which has now passed, so this walk gets through
        // the whole table.
        EXPECT_EQ(p.host.about(), kHostNoErr);
        EXPECT_EQ(p.host.journal.count("Basic.AcquireSuite"), kTable.size());
        EXPECT_EQ(p.host.suites.outstanding(), 0);
    }
}

TEST(Suites, AMissingSuiteStopsTheMessageWithSuiteNotFound)
{
    PluginHost p;
    // The ADM Item Suite comes after the ADM Basic Suite in the table, so this failure can be
    // shown in an alert.
    p.host.suites.set_missing("ADM Item Suite", true);
    EXPECT_EQ(p.host.startup(), kHostSuiteNotFoundErr);
    EXPECT_TRUE(p.host.filters().empty()) << "the handler does not run";
    ASSERT_EQ(p.host.alerts.size(), 1u);
    EXPECT_EQ(p.host.alerts[0], "Error: " + std::to_string(kHostSuiteNotFoundErr) +
                                    ", suite: ADM Item Suite, version: 4!");
    EXPECT_EQ(p.host.suites.outstanding(), 0);
}

TEST(Suites, ANestedEntryNeitherAcquiresNorReleases)
{
    PluginHost p;
    // Neither value can come from a nested message that went well, so a hook that never ran is
    // noticed below.
    HostErr nested = -1;
    int held_during_nested = -1;
    // The hook runs inside the startup handler's own call to the host, so this message enters
    // PluginMain while the outer one is still in progress.
    p.host.faults.on_call("Filter.AddFilter", 1, [&] {
        HostMessageData message{};
        nested = p.host.send("AI Menu", "AI Update", message);
        held_during_nested = p.host.suites.outstanding();
    });
    EXPECT_EQ(p.host.startup(), kHostNoErr);
    EXPECT_EQ(nested, kHostNoErr);
    EXPECT_EQ(held_during_nested, 29) << "the outer message's suites stay held";
    // Two messages but one walk: if the nested entry had acquired for itself, there would be 58.
    EXPECT_EQ(p.host.journal.count("Basic.AcquireSuite"), 29u);
    EXPECT_EQ(p.host.journal.count("Basic.ReleaseSuite"), 29u);
    EXPECT_EQ(p.host.journal.count("Menu.UpdateMenuItemAutomatically"), 1u) << "the handler went on";
    EXPECT_EQ(p.host.suites.outstanding(), 0);
}

TEST(Suites, AnAccessMessageInsideAHandlerLeavesTheNestingAlone)
{
    PluginHost p;
    // Access messages take no suites. If one were counted on leaving but not on entering, the
    // outer message would lose track of its depth and its releases would go wrong.
    p.host.faults.on_call("Filter.AddFilter", 1, [&] {
        HostMessageData message{};
        EXPECT_EQ(p.host.send("SP Access", "Flush", message), kHostNoErr);
    });
    EXPECT_EQ(p.host.startup(), kHostNoErr);
    EXPECT_EQ(p.host.journal.count("Basic.ReleaseSuite"), 29u) << "the outer exit still releases";
    EXPECT_EQ(p.host.suites.outstanding(), 0);
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(Suites, AFailedReleaseStopsTheWalkAndIsNotReported)
{
    PluginHost p;
    // The third release fails, so the walk ends with 3 calls instead of 29. The message has done
    // its work by then and still answers success.
    p.host.faults.fail("Basic.ReleaseSuite", 3, kHostCantErr);
    EXPECT_EQ(p.host.about(), kHostNoErr);
    EXPECT_EQ(p.host.journal.count("Basic.ReleaseSuite"), 3u);
    EXPECT_TRUE(p.host.alerts.empty());
}

} // namespace
