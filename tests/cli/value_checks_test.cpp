// Values that cannot make a plate, refused by the command after the dialog
// is accepted and before Go: each with the field, its dialog row, the value
// and what it may be; exit 2, and nothing written.
#include <gtest/gtest.h>

#include "command_run.h"

using cli_test::CommandRun;

namespace {

// Checks the refusal of values that the dialog accepts but no plate can be made from. A table
// pairs the settings of a run with the message they must give, and one test walks it. The others
// cover the edges of the rule: marks that are off, several failures at once, the bound on objects,
// values from a settings file, and preferences that a refused run must not touch. Most runs pass
// --fresh; the preferences test instead names a prefs file and depends on its runs following one
// another.
struct Refusal {
    std::vector<std::string> sets;
    const char* says;
};

// The small label in points: lengths are shown in points.
const Refusal kRefusals[] = {
    {{"AcrossQuantity=0"}, "AcrossQuantity (Width / Steps) is 0; it must be at least 1"},
    {{"AroundQuantity=-3"}, "AroundQuantity (Height / Steps) is -3; it must be at least 1"},
    {{"AroundGap=-1"}, "AroundGap (Width / Gap) is -1 pt; it must be at least 0"},
    {{"AcrossGap=-0.5"}, "AcrossGap (Height / Gap) is -0.5 pt; it must be at least 0"},
    {{"BearerBarsOn=Block", "BBWidth=-10"}, "BBWidth (Bearer Bars / Width) is -10 pt; with bearer bars on it must be greater than 0"},
    {{"BearerBarsOn=Tractor", "RegMarksWeight=0"},
     "RegMarksWeight (Reg Marks / Weight) is 0 pt; with tractor bearer bars on it must be greater than 0"},
    {{"RegMarksList=Offset", "BBWidth=0"}, "BBWidth (Bearer Bars / Width) is 0 pt; with registration marks on it must be greater than 0"},
    {{"RegMarksList=Inset", "RegMarks=0"}, "RegMarks (Reg Marks / #) is 0; with registration marks on it must be from 1 to 100"},
    {{"RegMarksList=Inset", "RegMarks=101"}, "RegMarks (Reg Marks / #) is 101; with registration marks on it must be from 1 to 100"},
    {{"CMPosition=Centered", "CMWidth=0"}, "CMWidth (Cut Marks / Width) is 0 pt; with cut marks on it must be greater than 0"},
    {{"CMPosition=Edges of Art", "CMWeight=-1"}, "CMWeight (Cut Marks / Weight) is -1 pt; with cut marks on it must be greater than 0"},
    {{"RunningLinesOn=on", "RunningLinesWeight=0"},
     "RunningLinesWeight (Running Lines / Weight) is 0 pt; with running lines on it must be greater than 0"},
    {{"ShadowOn=on", "ShadowWidth=-2"}, "ShadowWidth (Shadows / Width) is -2 pt; with shadows on it must be greater than 0"},
    {{"DistortionOn=on", "DistortionAmt=0"},
     "DistortionAmt (Distortion / %) is 0 %; with the distortion on it must be from 50 % to 150 %"},
    {{"DistortionOn=on", "DistortionAmt=-5"}, "DistortionAmt (Distortion / %) is -5 %"},
    {{"DistortionOn=on", "DistortionAmt=151"}, "DistortionAmt (Distortion / %) is 151 %"},
    {{"LabelSide=Bottom", "LabelSize=0"}, "LabelSize (Job Info / Weight) is 0 pt; with the job info on it must be greater than 0"},
    {{"ColorsList=Inset", "LabelSize=-4"}, "LabelSize (Job Info / Weight) is -4 pt; with the colors list on it must be greater than 0"},
    {{"ColorsList=Offset", "BBWidth=0"}, "BBWidth (Bearer Bars / Width) is 0 pt; with the colors list on it must be greater than 0"},
    // A grid past the bound on objects: copies times the label's four.
    {{"AcrossQuantity=6000000"},
     "the job makes 6000000 × 1 copies (AcrossQuantity × AroundQuantity) of the label's 4 objects: 24000000 objects, "
     "more than the 20000000 allowed; --max-objects N raises the bound"},
    // Bars a kilometre long past it: two strokes every 4.5 pt down each.
    {{"BearerBarsOn=Tractor", "BBHeight=100000000"}, "and 177777824 strokes of tractor bars"},
};

} // namespace

// The cases share one folder, which works because a refused run leaves no output: a plate written
// by one case would also fail the existence checks of the cases after it.
TEST(ValueChecksTest, EachValueThatCannotMakeAPlateIsRefusedBeforeGo)
{
    CommandRun run("value-checks");
    run.write("label.svg", cli_test::small_label());
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"label.svg", "--fresh", "-o", "p.pdf", "-o", "p.json"};
        // Each setting gets its own --set. Many cases need two, since a width is checked only once
        // the mark that uses it is switched on: BBWidth=-10 is refused here together with
        // BearerBarsOn=Block.
        for (const auto& s : c.sets) args.insert(args.end(), {"--set", s});
        const auto result = run.run(args);
        EXPECT_EQ(result.status, 2);
        // Only a part of stderr is compared, so an entry may hold just the start or the middle of
        // a message, as the one for DistortionAmt=151 does.
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("nothing was written"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: tessarion"), std::string::npos) << result.err;
        // Refused before the job was made, so nothing printed it.
        EXPECT_EQ(result.err.find("job: "), std::string::npos) << result.err;
        // Two formats are asked for, so a refusal that came after the first file was written would
        // show here.
        EXPECT_FALSE(std::filesystem::exists(run.file("p.pdf")));
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
    }
}

// Guards against checks that are too strict: a leftover number for an unused mark must not block a
// job. The zero and negative values here are refused in the table above when their mark is on.
TEST(ValueChecksTest, OnlyTheMarksThatAreOnAreChecked)
{
    CommandRun run("value-checks-off");
    run.write("label.svg", cli_test::small_label());
    // The same values with their marks off make a plate.
    const auto result = run.run({"label.svg", "--fresh", "-o", "p.json", "--set", "BBWidth=-10", "--set", "RegMarks=0",
                                 "--set", "CMWidth=0", "--set", "ShadowWidth=-2", "--set", "DistortionAmt=0", "--set",
                                 "LabelSize=0", "--set", "RunningLinesWeight=0"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(run.file("p.json")));
    // "In Gaps" counts the marks itself.
    const auto in_gaps = run.run({"label.svg", "--fresh", "-o", "q.json", "--set", "RegMarksList=Inset", "--set",
                                  "RegMarksAlign=In Gaps", "--set", "RegMarks=0"});
    // RegMarks=0 with Inset is refused in the table; the "In Gaps" alignment alone makes the same
    // pair acceptable, so the range of 1 to 100 must not be applied to it.
    EXPECT_EQ(in_gaps.status, 0) << in_gaps.err;
}

// The check gathers its failures and does not stop at the first, so that one run tells the user
// everything there is to correct.
TEST(ValueChecksTest, EveryValueThatFailsIsNamedAndTheBoundCanBeRaised)
{
    CommandRun run("value-checks-all");
    run.write("label.svg", cli_test::small_label());
    // DistortionOn is set without an amount, so the amount stays at its starting value of 1 %,
    // below the lowest allowed 50 %. That gives a second failure beside the zero quantity.
    const auto both = run.run({"label.svg", "--fresh", "-o", "p.json", "--set", "AcrossQuantity=0", "--set",
                               "DistortionOn=on"});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("AcrossQuantity (Width / Steps) is 0"), std::string::npos) << both.err;
    EXPECT_NE(both.err.find("DistortionAmt (Distortion / %) is 1 %"), std::string::npos) << both.err;

    // Three copies across and one around, times the label's 4 objects, make 12, one more than the
    // 11 allowed.
    const auto over = run.run({"label.svg", "--fresh", "-o", "p.json", "--set", "AcrossQuantity=3", "--max-objects", "11"});
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("3 × 1 copies (AcrossQuantity × AroundQuantity) of the label's 4 objects: 12 objects, more "
                            "than the 11 allowed"),
              std::string::npos)
        << over.err;
    // The bound is inclusive: 12 objects pass with a limit of 12. The option is also written with
    // an equals sign here and with a space above, so both spellings are covered.
    const auto raised = run.run({"label.svg", "--fresh", "-o", "p.json", "--set", "AcrossQuantity=3", "--max-objects=12"});
    EXPECT_EQ(raised.status, 0) << raised.err;
}

// Values from a file do not pass through --set, so this shows that the check looks at the
// resulting job and not at how a value got there.
TEST(ValueChecksTest, ASettingsFileIsCheckedLikeTheCommandLine)
{
    CommandRun run("value-checks-file");
    run.write("label.svg", cli_test::small_label());
    struct Case {
        const char* file;
        const char* says;
    };
    // After the klw line, each setting is a line with its tag followed by a line with its value,
    // and a lone 0 ends the list.
    const Case cases[] = {
        // Tag 12 RegMarksList Inset, tag 13 RegMarks a million: hours of layout.
        {"klw\n12\n1\n13\n1000000\n0\n", "RegMarks (Reg Marks / #) is 1000000; with registration marks on it must be from 1 to 100"},
        // Tag 9 BearerBarsOn 7: no entry of the popup, which OK would store as Off.
        {"klw\n9\n7\n0\n", "BearerBarsOn (Bearer Bars / Type) shows no entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        run.write("job.klw", c.file);
        const auto result = run.run({"label.svg", "--fresh", "--settings", "job.klw", "-o", "p.json"});
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
    }
}

// The plug-in stores the accepted dialog in the preferences on OK, before the
// command checks it: a refused job must not become the next run's start.
TEST(ValueChecksTest, ARefusedJobLeavesThePreferencesAsTheyWere)
{
    // No run in this test passes --fresh, because each one has to start from what the previous one
    // left in the prefs file.
    CommandRun run("value-checks-prefs");
    run.write("label.svg", cli_test::small_label());
    const auto made = run.run({"label.svg", "--prefs", "prefs", "-o", "p.json", "--set", "AcrossQuantity=2"});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string kept = run.read("prefs");
    // Makes sure the accepted run really stored its 2. Otherwise the comparison after the refusal
    // could hold for a file that never records anything.
    ASSERT_NE(kept.find("AcrossQuantity\t2"), std::string::npos) << kept;

    // The quantity of 3 is valid in itself and only the distortion of 0 % is refused. If the
    // dialog's values stayed in the preferences, both the 3 and the distortion switch would show
    // up there.
    const auto refused = run.run({"label.svg", "--prefs", "prefs", "-o", "q.json", "--set", "AcrossQuantity=3", "--set",
                                  "DistortionOn=on", "--set", "DistortionAmt=0"});
    ASSERT_EQ(refused.status, 2) << refused.err;
    // The whole text is compared, so a change to any other setting fails too.
    EXPECT_EQ(run.read("prefs"), kept);

    // Without --set the job comes from the preferences alone: it must have the 2 of the accepted
    // run, not the 3 of the refused one.
    const auto next = run.run({"label.svg", "--prefs", "prefs", "-o", "r.json"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(run.json("r.json")["params"]["AcrossQuantity"], 2);
    EXPECT_EQ(run.json("r.json")["params"]["DistortionOn"], false);
}
