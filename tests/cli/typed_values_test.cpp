// What the scripted person types is read back from the dialog's item: a
// value the item did not take is an error naming the field and what was
// typed, exit 2, and nothing is written.
#include <gtest/gtest.h>

#include "command_run.h"

using cli_test::CommandRun;

// Runs the command with --set values and checks both ends of the reading. The first test feeds a
// table of values that the dialog item refuses, alters or cuts short, and looks for the message,
// the exit status and the absence of p.json. The second gives values with units of their own in
// one accepted run, then reads the params of the JSON, where lengths stand in points whatever unit
// was typed.
TEST(TypedValuesTest, AValueTheItemDidNotTakeIsAnError)
{
    CommandRun run("typed");
    run.write("label.svg", cli_test::small_label());
    struct Case {
        const char* set;
        const char* says;
    };
    // Some items take nothing, as with 7mmm, and others hold a different number: 2.5 becomes 2,
    // 9.5 becomes 10, and 99999999999 stops at 2147483647, the largest signed 32-bit integer. Both
    // kinds must fail, or the plate would be made with a number nobody typed.
    const Case cases[] = {
        {"AroundGap=7mmm", "--set AroundGap=7mmm (Width / Gap): the item did not take it: it takes a length: a number in mm"},
        {"AroundGap=7 furlongs", "--set AroundGap=7 furlongs (Width / Gap): the item did not take it"},
        {"AroundGap=7%", "--set AroundGap=7% (Width / Gap): the item did not take it"},
        {"DistortionAmt=98mm", "--set DistortionAmt=98mm (Distortion / %): the item did not take it: it takes a percentage"},
        {"CMWeight=1 px", "--set CMWeight=1 px (Cut Marks / Weight): the item did not take it"},
        {"AcrossQuantity=2.5", "--set AcrossQuantity=2.5 (Width / Steps): the item holds 2: it takes a whole number"},
        {"LabelSize=9.5", "--set LabelSize=9.5 (Job Info / Weight): the item holds 10: it takes a whole number of points"},
        {"AroundQuantity=99999999999", "--set AroundQuantity=99999999999 (Height / Steps): the item holds 2147483647"},
        {"RegMarks=3 mm", "--set RegMarks=3 mm (Reg Marks / #): the item did not take it: it takes a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const auto result = run.run({"label.svg", "--fresh", "--units", "mm", "--set", c.set, "-o", "p.json"});
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: tessarion"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
    }
    // One character past the limit; the accepted run in the next test uses exactly 511, so the two
    // pin the bound from both sides.
    const auto long_text = run.run({"label.svg", "--fresh", "--set", "Label=" + std::string(512, 'x'), "-o", "p.json"});
    EXPECT_EQ(long_text.status, 2);
    EXPECT_NE(long_text.err.find("--set Label: 512 characters, but the field holds at most 511"), std::string::npos)
        << long_text.err;
}

TEST(TypedValuesTest, AValueWithItsOwnUnitIsTakenInThatUnit)
{
    CommandRun run("typed-units");
    run.write("label.svg", cli_test::small_label());
    const auto result = run.run({"label.svg", "--fresh", "--units", "mm", "--set", "AroundGap=0.5in", "--set",
                                 "BBWidth=3", "--set", "CMWeight=0.1 mm", "--set", "DistortionAmt=98%", "--set",
                                 "Label=" + std::string(511, 'x'), "-o", "p.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto params = run.json("p.json")["params"];
    // 0.5 in is 36 pt, although --units says mm: the typed unit wins.
    EXPECT_NEAR(params["AroundGap"].get<double>(), 36, 1e-4);
    // A bare 3 falls back to --units, so it is 3 mm, about 8.504 pt.
    EXPECT_NEAR(params["BBWidth"].get<double>(), 3 * 72 / 25.4, 1e-4);
    EXPECT_NEAR(params["CMWeight"].get<double>(), 0.1 * 72 / 25.4, 1e-4);
    EXPECT_NEAR(params["DistortionAmt"].get<double>(), 98, 1e-4);
    EXPECT_EQ(params["Label"].get<std::string>().size(), 511u);
}
