// PluginMain's dispatch, seen from the host: what each message answers and
// whether the suites are acquired around it.
#include <gtest/gtest.h>

#include "plugin/suite_table.h"
#include "simhost/fixtures.h"
#include "tests/support/plugin_host.h"

using testing_support::PluginHost;

namespace {

// One message sent to the plug-in and what must come of it: the code it answers, and whether the
// suites are taken and given back around it.
struct Row {
    const char* caller;
    const char* selector;
    HostErr result;
    bool acquires;
};

class DispatchTable : public ::testing::TestWithParam<Row> {};

TEST_P(DispatchTable, AnswersAndAcquiresAsTabled)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    // Startup acquires and releases suites too, so its entries are dropped here; otherwise the
    // counts below would include them.
    p.host.journal.clear();

    const Row row = GetParam();
    // A die to measure and a user who accepts, for the rows that open a dialog.
    simhost::fixtures::add_label(p.host.document());
    p.host.user().press(1);
    HostFilterMessage message{};
    // Each row gets this same block, pointing at the filter that startup added, so the AI Filter
    // rows are about the plug-in's own filter and not an unknown one.
    message.filter = reinterpret_cast<HostFilterRef>(&filter);
    EXPECT_EQ(p.host.send(row.caller, row.selector, message.d), row.result);

    const std::size_t acquired = p.host.journal.count("Basic.AcquireSuite");
    const std::size_t released = p.host.journal.count("Basic.ReleaseSuite");
    EXPECT_EQ(acquired, row.acquires ? std::size_t{kSuiteCount} : 0u);
    // Comparing releases with acquisitions covers both kinds of row: kSuiteCount of each, or none
    // of either.
    EXPECT_EQ(released, acquired);
    EXPECT_EQ(p.host.suites.outstanding(), 0);
    EXPECT_TRUE(p.host.alerts.empty());
}

// The SP Access rows alone expect no acquisition. Selectors such as Something and AI Other still
// have the suites acquired around them and answer 0, so an unknown selector is no error.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, DispatchTable,
    ::testing::Values(Row{"SP Access", "Unload", 0, false}, Row{"SP Access", "Reload", 0, false},
                      Row{"SP Access", "Flush", 0, false}, Row{"SP Interface", "About", 0, true},
                      Row{"SP Interface", "Something", 0, true}, Row{"AI Menu", "AI Go", kHostBadSelectionErr, true},
                      Row{"AI Menu", "AI Update", 0, true}, Row{"AI Filter", "AI Get Parameters", 0, true},
                      Row{"AI Filter", "AI Go", 0, true}, Row{"AI Filter", "AI Other", 0, true},
                      Row{"AI Tool", "AI Go", 0, true}));

TEST(Dispatch, StartupAddsOneFilterEnabledWhenAPathIsSelected)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    EXPECT_EQ(filter.name, "Tessarion Filter");
    EXPECT_EQ(filter.category, "Tessarel Development");
    EXPECT_EQ(filter.title, "Tessarion...");
    EXPECT_EQ(filter.options, 0);

    simhost::Document& doc = p.host.document();
    simhost::Art& group = doc.make(kHostGroupArt);
    ASSERT_EQ(doc.place(group, kHostPlaceAboveAll, nullptr), kHostNoErr);
    simhost::Art& path = doc.make(kHostPathArt);
    ASSERT_EQ(doc.place(path, kHostPlaceAboveAll, nullptr), kHostNoErr);

    // The document already holds a path at this point, so its presence alone must not enable the
    // item; it has to be selected.
    EXPECT_FALSE(p.host.menu_item_enabled(*filter.menu_item)) << "nothing selected";
    simhost::Document::set_selected(group, true);
    EXPECT_FALSE(p.host.menu_item_enabled(*filter.menu_item)) << "only a group selected";
    // The group stays selected, which shows that a path among other selected art is enough.
    simhost::Document::set_selected(path, true);
    EXPECT_TRUE(p.host.menu_item_enabled(*filter.menu_item));
}

TEST(Dispatch, StartupWithAnEmptyFirstStringAddsNoFilterAndSucceeds)
{
    PluginHost p;
    // 16001 is the first string that startup asks for. Once hidden it reads as empty, and startup
    // takes that as nothing to add rather than as a failure.
    p.host.hidden_strings.insert(16001);
    EXPECT_EQ(p.host.startup(), kHostNoErr);
    EXPECT_TRUE(p.host.filters().empty());
    EXPECT_EQ(p.host.journal.count("Filter.AddFilter"), 0u);
}

TEST(Dispatch, StartupFailingToAddTheFilterAnswersTheHostsCode)
{
    PluginHost p;
    p.host.faults.fail("Filter.AddFilter", 1, kHostOutOfMemoryErr);
    EXPECT_EQ(p.host.startup(), kHostOutOfMemoryErr);
    EXPECT_EQ(p.host.suites.outstanding(), 0);
    // The menu item belongs to the filter, so startup must stop at the failed call and not ask for
    // it.
    EXPECT_EQ(p.host.journal.count("Filter.GetFilterMenuItem"), 0u);
}

TEST(Dispatch, StartupWithoutMemoryForTheGlobalsAnswersOutOfMemory)
{
    PluginHost p;
    // Eight bytes are too few for the globals, so their allocation fails before any filter is
    // added, and no block may stay behind.
    p.host.memory.set_budget(8);
    EXPECT_EQ(p.host.startup(), kHostOutOfMemoryErr);
    EXPECT_TRUE(p.host.filters().empty());
    EXPECT_TRUE(p.host.memory.live_blocks().empty());
}

TEST(Dispatch, GetParametersForAnotherFilterDoesNothing)
{
    PluginHost p;
    p.start();
    p.host.journal.clear();
    simhost::Filter stranger;
    EXPECT_EQ(p.host.get_parameters(stranger), kHostNoErr);
    // The suites are acquired before the plug-in can tell whose filter it is, so those two
    // operations are allowed. Any other entry would mean that the handler had gone to work on a
    // filter it did not add.
    for (const auto& op : p.host.journal.ops())
        EXPECT_TRUE(op == "Basic.AcquireSuite" || op == "Basic.ReleaseSuite") << op;
    EXPECT_EQ(stranger.parameters, nullptr);
}

TEST(Dispatch, ShutdownFreesTheGlobalsAndClearsTheSlot)
{
    PluginHost p;
    p.start();
    // The globals are the one block alive between messages, so the empty list after shutdown means
    // that this block was freed.
    EXPECT_EQ(p.host.memory.live_blocks(), std::vector<std::string>{"globals"});
    EXPECT_EQ(p.host.shutdown(), kHostNoErr);
    EXPECT_TRUE(p.host.memory.live_blocks().empty());
    EXPECT_EQ(p.host.globals_slot(), nullptr);
    EXPECT_EQ(p.host.suites.outstanding(), 0);
}

} // namespace
