// What the reader cannot print as drawn is told, never dropped without a
// word: each warning on stderr as FILE:LINE: <element>: what, and in the
// JSON; --strict makes any warning a failure that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "command_run.h"

using cli_test::CommandRun;
using cli_test::small_label;

namespace {

// A use of an id the file does not hold, inside a symbol that is used
// twice: the element is read twice and warned about once.
const std::string kLabel = small_label(R"(<defs><symbol id="badge"><use id="ghost" href="#nowhere"/></symbol></defs>
<use href="#badge"/><use href="#badge" x="10"/>
)");

TEST(CommandWarningsTest, AWarningIsToldOnceOnStderrAndInTheJson)
{
    CommandRun run("warnings");
    run.write("label.svg", kLabel);
    const auto result = run.run({"label.svg", "--fresh", "-o", "plate.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string told =
        "label.svg:9: warning: <use id=\"ghost\">: refers to \"#nowhere\", which is not in the file; nothing is drawn";
    const auto at = result.err.find(told);
    ASSERT_NE(at, std::string::npos) << result.err;
    EXPECT_EQ(result.err.find(told, at + 1), std::string::npos) << "told once";

    const auto warnings = run.json("plate.json")["warnings"];
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]["line"], 9);
    EXPECT_EQ(warnings[0]["element"], "<use id=\"ghost\">");
    EXPECT_EQ(warnings[0]["message"], "refers to \"#nowhere\", which is not in the file; nothing is drawn");
    EXPECT_EQ(run.json("plate.json")["warningsLeftOut"], 0);
}

TEST(CommandWarningsTest, StrictMakesAWarningAFailureThatWritesNothing)
{
    CommandRun run("warnings-strict");
    run.write("label.svg", kLabel);
    const auto result = run.run({"label.svg", "--fresh", "--strict", "-o", "plate.pdf", "-o", "plate.json"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("--strict: the label gave 1 warning; nothing was written"), std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(run.file("plate.pdf")));
    EXPECT_FALSE(std::filesystem::exists(run.file("plate.json")));

    // A label without warnings is made as ever.
    run.write("clean.svg", small_label());
    EXPECT_EQ(run.run({"clean.svg", "--fresh", "--strict", "-o", "clean.json"}).status, 0);
    EXPECT_TRUE(run.json("clean.json")["warnings"].empty());
}

// A file of many faults keeps a bounded list and counts the rest.
TEST(CommandWarningsTest, WarningsPastTheLimitAreCounted)
{
    std::string uses;
    for (int i = 0; i < 1005; ++i) uses += "<use id=\"u" + std::to_string(i) + "\" href=\"#none\"/>\n";
    CommandRun run("warnings-many");
    run.write("label.svg", small_label(uses));
    const auto result = run.run({"label.svg", "--fresh", "-o", "plate.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto plate = run.json("plate.json");
    EXPECT_EQ(plate["warnings"].size(), 1000u);
    EXPECT_EQ(plate["warningsLeftOut"], 5);
    EXPECT_NE(result.err.find("label.svg: 5 more warnings"), std::string::npos);
}

} // namespace
