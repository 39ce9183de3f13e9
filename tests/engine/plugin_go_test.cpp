// A Go through PluginMain of the loaded plug-in, as the host sends it.  The
// record is put behind the filter's parameter handle by the test, since the
// dialog that fills it is not part of this run.
#include <cstring>

#include "tests/engine/engine_test_util.h"
#include "tests/support/plugin_host.h"

namespace fx = simhost::fixtures;
using engine_test::Move;
using testing_support::grid;
using testing_support::PluginHost;

namespace {

void give_record(PluginHost& p, simhost::Filter& filter, const StepParams& record)
{
    HostHandle handle = nullptr;
    ASSERT_EQ(p.host.memory.new_handle(sizeof(StepParams), &handle), kHostNoErr);
    std::memcpy(*handle, &record, sizeof record);
    filter.parameters = handle;
}

TEST(PluginGo, StepsTheLabelThroughTheLoadedPlugin)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    simhost::Document& doc = p.host.document();
    fx::add_label(doc);
    give_record(p, filter, grid(3, 2, 10, 5));
    p.host.user().press(1); // accepts the dialog as it opens
    ASSERT_EQ(p.host.get_parameters(filter), kHostNoErr);
    p.host.journal.clear();

    EXPECT_EQ(p.host.go(filter), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(engine_test::moves(p.host), (std::vector<Move>{{210, 0}, {210, 0}, {-420, 105}, {210, 0}, {210, 0}}));
    EXPECT_EQ(fx::count_art(doc), 6 * 9);
    const auto dies = engine_test::rects_of_size(doc, 200, 100);
    ASSERT_EQ(dies.size(), 6u);
    EXPECT_EQ(dies.back().left, 100 + 2 * 210);
    EXPECT_EQ(dies.back().bottom, 200 + 105);
    EXPECT_EQ(p.host.suites.outstanding(), 0);
    EXPECT_EQ(p.host.memory.live_handles(), 1u) << "only the filter's parameter handle";

    // The host keeps the record: a second Go steps the copies left selected,
    // the whole document, once more.
    p.host.journal.clear();
    EXPECT_EQ(p.host.go(filter), kHostNoErr);
    EXPECT_EQ(fx::count_art(doc), 36 * 9);
}

TEST(PluginGo, AFailedGoShowsItsMessagesAndStillAnswersSuccess)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    fx::add_label(p.host.document(), {.select = false});
    give_record(p, filter, grid(2, 2));
    EXPECT_EQ(p.host.go(filter), kHostNoErr);
    EXPECT_EQ(p.host.alerts, (std::vector<std::string>{
                                 "There is nothing to step - please select the crop box identifying the die.",
                                 "Problem with go_Tessarel()."}));
    EXPECT_EQ(fx::count_art(p.host.document()), 9);
}

TEST(PluginGo, ACopyFailingMidwayKeepsTheCopiesMadeBeforeIt)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    fx::add_label(p.host.document());
    give_record(p, filter, grid(3, 2));
    // The third move (the fourth action: Select All comes first).
    p.host.faults.fail("ActionManager.PlayActionEvent", 4, kHostCantErr);
    EXPECT_EQ(p.host.go(filter), kHostNoErr);
    EXPECT_EQ(p.host.alerts, (std::vector<std::string>{"Exiting on error 2", "Problem with go_Tessarel()."}));
    EXPECT_EQ(fx::count_art(p.host.document()), 3 * 9);
    EXPECT_EQ(p.host.memory.live_handles(), 1u);
}

} // namespace
