// --lang: the languages a label's <switch> chooses its text by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_run.h"

using cli_test::CommandRun;
using cli_test::small_label;

namespace {

// A <switch> shows its first child that fits, and a text without systemLanguage fits any reader,
// so "Apple" has to stand last or it would hide the other two.
const std::string kLabel = small_label(R"(<switch><text systemLanguage="de" x="55" y="40">Saft</text>
<text systemLanguage="fr" x="55" y="40">Jus</text><text x="55" y="40">Apple</text></switch>
)");

// The characters of every text object in the plate's JSON, in order.
std::string texts(const nlohmann::json& art)
{
    // Text inside groups is reached by recursion, and runs are joined with nothing between them,
    // so a word split over several runs is still found whole.
    std::string out;
    for (const auto& a : art) {
        if (a.contains("runs"))
            for (const auto& run : a["runs"]) out += run["text"].get<std::string>();
        if (a.contains("children")) out += texts(a["children"]);
    }
    return out;
}

struct LanguageCase {
    std::vector<std::string> args;
    const char* printed;
};

// "it,fr-CA,fr" reaches "Jus" by its third entry, as no text is marked it or fr-CA. "de-AT" is not
// shortened to de, so it falls through to "Apple".
TEST(CommandLanguageTest, TheSwitchPrintsTheTextOfTheLanguageAsked)
{
    for (const LanguageCase& c : {LanguageCase{{}, "Apple"}, LanguageCase{{"--lang", "de"}, "Saft"},
                                  LanguageCase{{"--lang", "it,fr-CA,fr"}, "Jus"},
                                  LanguageCase{{"--lang", "de-AT"}, "Apple"}}) {
        CommandRun run("language");
        run.write("label.svg", kLabel);
        std::vector<std::string> args = {"label.svg", "--fresh", "-o", "plate.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = run.run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        const nlohmann::json plate = run.json("plate.json");
        std::string all;
        for (const auto& layer : plate["document"]["layers"]) all += texts(layer["art"]);
        EXPECT_NE(all.find(c.printed), std::string::npos) << all;
        // The other two words must be missing as well; otherwise a plate that printed the whole
        // <switch> would pass.
        for (const char* other : {"Saft", "Jus", "Apple"})
            if (std::string(other) != c.printed) {
                EXPECT_EQ(all.find(other), std::string::npos) << all;
            }
    }
}

TEST(CommandLanguageTest, AnEmptyListIsAWrongCommandLine)
{
    // A lone comma is an argument that is present but names no language.
    CommandRun run("language-empty");
    run.write("label.svg", kLabel);
    const auto result = run.run({"label.svg", "--fresh", "--lang", ",", "-o", "plate.json"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--lang needs a language, such as en or de-CH"), std::string::npos) << result.err;
}

} // namespace
