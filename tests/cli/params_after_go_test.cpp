// The JSON's params are the record as Go left it, what the next dialog
// would show; acceptedParams the record as the dialog accepted it.  Reading
// the record back leaves the plate, its selection and the stored
// preferences as Go left them.
#include <gtest/gtest.h>

#include "command_run.h"

using cli_test::CommandRun;

TEST(ParamsAfterGoTest, InGapsCountsTheMarksIntoTheRecordButNotIntoThePreferences)
{
    CommandRun run("params-after-go");
    run.write("label.svg", cli_test::small_label());
    struct Case {
        std::vector<std::string> sets;
        int marks; // one in every gap
    };
    const Case cases[] = {
        {{"AroundQuantity=4"}, 3},
        {{"AcrossQuantity=3", "BearerBarsOn=Horizontal"}, 2}, // across, between the columns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marks);
        std::filesystem::remove(run.file("p.prefs"));
        std::vector<std::string> args = {"label.svg", "--prefs", "p.prefs", "-o", "p.json", "--set", "RegMarksList=Inset",
                                         "--set", "RegMarksAlign=In Gaps", "--set", "RegMarks=1"};
        for (const auto& s : c.sets) args.insert(args.end(), {"--set", s});
        const auto result = run.run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        const auto plate = run.json("p.json");
        EXPECT_EQ(plate["params"]["RegMarks"], c.marks);
        EXPECT_EQ(plate["acceptedParams"]["RegMarks"], 1);
        EXPECT_EQ(plate["params"].size(), plate["acceptedParams"].size());
        for (const auto& [name, value] : plate["acceptedParams"].items()) {
            if (name != "RegMarks") {
                EXPECT_EQ(plate["params"][name], value) << name;
            }
        }
        EXPECT_TRUE(plate["alerts"].empty()) << plate["alerts"];

        // A new run builds its record from the preferences, which hold what
        // was accepted.
        const auto again = run.run({"label.svg", "--prefs", "p.prefs", "-o", "q.json"});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(run.json("q.json")["acceptedParams"]["RegMarks"], 1);
    }
}

TEST(ParamsAfterGoTest, ThePlateKeepsTheSelectionGoLeft)
{
    CommandRun run("params-selection");
    run.write("label.svg", cli_test::small_label());
    const auto result = run.run({"label.svg", "--fresh", "--set", "AcrossQuantity=3", "-o", "p.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Move with copy leaves the last copy selected: the third column, h from
    // 50 + 2 × (100 + 9) on.  The die the command selected is not.
    int selected = 0;
    for (const auto& art : cli_test::all_art(run.json("p.json"))) {
        if (!art["selected"]) continue;
        ++selected;
        EXPECT_GE(art["bounds"][0].get<double>(), 50 + 2 * 109 - 1) << art;
    }
    EXPECT_EQ(selected, 4);
}
