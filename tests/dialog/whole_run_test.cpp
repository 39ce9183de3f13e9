// Whole runs of the filter through PluginMain, as the host makes them: the
// scripted user fills the parameter dialog (and keeps the job in a settings
// file of the system's own kind), presses OK, and Go steps the die in the
// grid the dialog set.  The same cases run on Linux and, under wine, on
// Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "simhost/fixtures.h"
#include "tests/support/dialog_host.h"
#include "tests/support/platform_facts.h"

namespace fx = simhost::fixtures;

using testing_support::DialogHost;
using testing_support::kDieHeight;
using testing_support::kDieWidth;

namespace {

// Bottom-left corners of the closed four-cornered paths of the die's size:
// the die and its copies.
std::vector<std::pair<float, float>> dies(simhost::Document& document)
{
    std::vector<std::pair<float, float>> found;
    for (simhost::Art* art : fx::all_art(document)) {
        if (art->type != kHostPathArt || !art->closed || art->segments.size() != 4) continue;
        const HostRect r = fx::bounds(*art, kHostGeometricBounds);
        if (r.right - r.left == kDieWidth && r.top - r.bottom == kDieHeight) found.emplace_back(r.left, r.bottom);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Where the die and its copies lie in a grid of columns and rows, the die
// (DialogHost's, at 100, 100) in the bottom-left corner.
std::vector<std::pair<float, float>> grid(int columns, int rows, float column_gap, float row_gap)
{
    std::vector<std::pair<float, float>> corners;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            corners.emplace_back(100 + j * (kDieWidth + column_gap), 100 + i * (kDieHeight + row_gap));
    std::sort(corners.begin(), corners.end());
    return corners;
}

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

TEST(WholeRun, TheDialogSetsTheGridThatGoSteps)
{
    DialogHost p;
    // Width row: 3 copies across, 10 points between them; height row: 2
    // rows, 20 points between them.
    p.user().type(4, "3").type(5, "10").type(7, "2").type(8, "20").press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_TRUE(p.user().mistakes().empty());
    ASSERT_EQ(p.host.go(*p.filter), kHostNoErr);
    EXPECT_EQ(dies(p.host.document()), grid(3, 2, 10, 20));
    EXPECT_EQ(p.host.suites.outstanding(), 0);
    EXPECT_EQ(p.host.shutdown(), kHostNoErr);
}

TEST(WholeRun, ASettingsFileIsWrittenInTextModeAndReadBackIntoTheNextRun)
{
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder / "job settings.txt";
    DialogHost p;

    // Save a job, then cancel: the record stays as it was, the file is kept.
    p.user().type(4, "4").type(5, "6").type(31, "Job 17, cyan only").press(38).answer_file(file.string()).press(2);
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    EXPECT_EQ(p.params().AcrossQuantity, 1);

    const std::string text = testing_support::read_file(file);
    const std::string end = testing_support::text_line_end();
    ASSERT_GT(text.size(), 3 + end.size());
    EXPECT_EQ(text.substr(0, 3 + end.size()), "klw" + end);
    EXPECT_EQ(testing_support::with_line_ends(text, end), text) << "every line ends as the system's text files do";
    EXPECT_NE(text.find(end + "Job 17, cyan only" + end), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 1 - end.size()), "0" + end);

    // The next run loads it; OK keeps it; Go steps with it.
    p.user().press(39).answer_file(file.string()).press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_TRUE(p.user().mistakes().empty());
    EXPECT_EQ(p.params().AcrossQuantity, 4);
    EXPECT_FLOAT_EQ(p.params().AroundGap, 6);
    EXPECT_STREQ(p.params().Label, "Job 17, cyan only");
    ASSERT_EQ(p.host.go(*p.filter), kHostNoErr);
    EXPECT_EQ(dies(p.host.document()), grid(4, p.params().AroundQuantity, 6, p.params().AcrossGap));
}

// A settings file brought from the other system loads the same.
class SettingsFileLineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsFileLineEnds, LoadTheSameJob)
{
    testing_support::TempFolder folder;
    const std::filesystem::path saved = folder / "saved.txt";
    const std::filesystem::path moved = folder / "moved.txt";
    DialogHost p;
    p.user().type(7, "5").type(8, "2.5").type(31, "Lot 4").press(38).answer_file(saved.string()).press(2);
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    const std::string text = testing_support::with_line_ends(testing_support::read_file(saved), GetParam());
    testing_support::write_file(moved, text);

    p.user().press(39).answer_file(moved.string()).press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty()) << p.host.alerts.front();
    EXPECT_EQ(p.params().AroundQuantity, 5);
    EXPECT_FLOAT_EQ(p.params().AcrossGap, 2.5f);
    EXPECT_STREQ(p.params().Label, "Lot 4");
}

INSTANTIATE_TEST_SUITE_P(CarriageReturnLineFeedOrLineFeed, SettingsFileLineEnds, ::testing::Values("\r\n", "\n"));

} // namespace
