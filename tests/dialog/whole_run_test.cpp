// A whole run of the filter through PluginMain, the scripted user at the
// dialog: load a settings file, change two items, OK, then Go.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "simhost/fixtures.h"
#include "tests/support/dialog_host.h"

namespace fx = simhost::fixtures;

namespace {

TEST(WholeRun, LoadChangeTwoItemsOkThenGo)
{
    testing_support::PluginHost p;
    simhost::Filter& filter = p.start();
    simhost::Document& doc = p.host.document();
    fx::add_label(doc); // a 200 x 100 die with its art, selected

    testing_support::TempFolder folder;
    const auto file = folder / "job.klw";
    // Three columns 4 apart, one row, 5 between rows; marks as the defaults leave them, off.
    testing_support::write_file(file, "klw\n1\n3\n2\n4.000000\n3\n1\n4\n5.000000\n16\n1.000000\n0\n");

    p.host.user().press(39).answer_file(file.string()).type(7, "2").type(5, "10").press(1);
    ASSERT_EQ(p.host.get_parameters(filter), kHostNoErr);
    EXPECT_TRUE(p.host.user().done());
    EXPECT_TRUE(p.host.user().mistakes().empty());
    EXPECT_TRUE(p.host.alerts.empty());
    const StepParams& params = *STEP_PARAMS(filter.parameters);
    EXPECT_EQ(params.AcrossQuantity, 3) << "from the file";
    EXPECT_EQ(params.AcrossGap, 5) << "from the file";
    EXPECT_EQ(params.AroundQuantity, 2) << "changed in the dialog";
    EXPECT_EQ(params.AroundGap, 10) << "changed in the dialog";
    EXPECT_EQ(p.host.preferences.get<int32_t>("Tessarel1.0", "AroundQuantity"), 2);

    ASSERT_EQ(p.host.go(filter), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    std::vector<HostRect> dies;
    for (simhost::Art* art : fx::all_art(doc)) {
        const HostRect r = fx::bounds(*art, kHostGeometricBounds);
        if (art->type == kHostPathArt && r.right - r.left == 200 && r.top - r.bottom == 100) dies.push_back(r);
    }
    ASSERT_EQ(dies.size(), 6u) << "three columns by two rows";
    float right_column = 0, top_row = 0;
    for (const HostRect& r : dies) {
        right_column = std::max(right_column, r.left);
        top_row = std::max(top_row, r.bottom);
    }
    EXPECT_EQ(right_column, 100 + 2 * (200 + 10));
    EXPECT_EQ(top_row, 200 + 100 + 5);
    EXPECT_EQ(p.host.suites.outstanding(), 0);
}

} // namespace
