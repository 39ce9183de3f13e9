// The calls the host refused and nobody reported: named per phase, less the
// answers of normal work, and never ending a run with exit status 0.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "cli/host_refusals.h"
#include "command_run.h"
#include "job_in_process.h"

using simhost::Refusal;
using tessarion_cli::JobPhase;

namespace {

struct TextCase {
    const char* name;
    std::vector<Refusal> refused;
    JobPhase phase;
    const char* text;
};

const TextCase kTexts[] = {
    {"none", {}, JobPhase::go, ""},
    {"one operation", {{"PathStyle.SetPathStyle", kHostCantErr, 3}}, JobPhase::go,
     "the host refused 3 calls during Go (SetPathStyle \u00d73)"},
    {"one call", {{"AdmItem.GetFloatValue", kHostCantErr, 1}}, JobPhase::dialog,
     "the host refused 1 call in the dialog (GetFloatValue \u00d71)"},
    {"an operation's codes together, the most refused first",
     {{"Art.NewArt", kHostLockedErr, 1}, {"Art.NewArt", kHostCantErr, 1}, {"Path.SetPathSegments", kHostCantErr, 3}},
     JobPhase::startup, "the host refused 5 calls during start-up (SetPathSegments \u00d73, NewArt \u00d72)"},
    {"a name two suites share",
     {{"AdmItem.GetText", kHostCantErr, 1}, {"AdmEntry.GetText", kHostCantErr, 1}, {"Blocks.FreeBlock", kHostCantErr, 1}},
     JobPhase::shutdown,
     "the host refused 3 calls during shut-down (AdmEntry.GetText \u00d71, AdmItem.GetText \u00d71, FreeBlock \u00d71)"},
    {"a long list",
     {{"S.A", 1, 1}, {"S.B", 1, 1}, {"S.C", 1, 1}, {"S.D", 1, 1}, {"S.E", 1, 1}, {"S.F", 1, 1}, {"S.G", 1, 1},
      {"S.H", 1, 2}},
     JobPhase::go,
     "the host refused 9 calls during Go (H \u00d72, A \u00d71, B \u00d71, C \u00d71, D \u00d71, E \u00d71 and 2 more)"},
};

TEST(HostRefusalsText, NamesTheCallsOfThePhase)
{
    for (const TextCase& c : kTexts) EXPECT_EQ(tessarion_cli::refusals_text(c.refused, c.phase), c.text) << c.name;
}

TEST(HostRefusalsText, OnlyAMissingPreferenceIsNormalWork)
{
    const std::vector<Refusal> refused = {
        {"Preference.GetBooleanPreference", kHostNotFoundErr, 4}, {"Preference.GetIntegerPreference", kHostNotFoundErr, 11},
        {"Preference.GetRealPreference", kHostNotFoundErr, 18},   {"Preference.GetStringPreference", kHostNotFoundErr, 1},
        {"Preference.GetRealPreference", kHostCantErr, 1},         {"Preference.PutRealPreference", kHostNotFoundErr, 1},
        {"Art.GetArtBounds", kHostCantErr, 1},
    };
    EXPECT_EQ(tessarion_cli::unexpected_refusals(refused),
              (std::vector<Refusal>{{"Preference.GetRealPreference", kHostCantErr, 1},
                                    {"Preference.PutRealPreference", kHostNotFoundErr, 1},
                                    {"Art.GetArtBounds", kHostCantErr, 1}}));
}

// A run of the command with the calls failed that the case plans.
struct RunCase {
    const char* name;
    std::vector<std::pair<const char*, int>> fail; // operation and its call number
    std::vector<std::string> errors;
    bool written;
};

const RunCase kRuns[] = {
    {"none: the preferences are read for the first time", {}, {}, true},
    // The left bearer bar without its style, and so no right bar at all.
    {"Go, without an alert",
     {{"PathStyle.SetPathStyle", 1}, {"PathStyle.SetPathStyle", 2}},
     {"the host refused 2 calls during Go (SetPathStyle \u00d72): the plate may be incomplete"},
     true},
    // No left bar, whose style is then asked of no art.
    {"Go, with the plug-in's alert",
     {{"Art.NewArt", 1}},
     {"the plug-in showed 1 alert(s) while it made the plate; the plate is written as it left it",
      "the host refused 2 calls during Go (NewArt \u00d71, GetPathStyle \u00d71)"},
     true},
    {"the dialog", {{"AdmItem.GetFloatValue", 1}},
     {"the host refused 1 call in the dialog (GetFloatValue \u00d71); nothing was written"}, false},
    // The popup's entries were not all made: the value asked of it is not
    // the command line's fault.
    {"the dialog, a popup left without its entries",
     {{"AdmList.InsertEntry", 1}, {"AdmList.InsertEntry", 2}, {"AdmList.InsertEntry", 3}, {"AdmList.InsertEntry", 4},
      {"AdmList.InsertEntry", 5}, {"AdmList.InsertEntry", 6}},
     {"--set BearerBarsOn=Block: no such entry (the entries are Horizontal); nothing was written",
      "the host refused 6 calls in the dialog (InsertEntry \u00d76)"},
     false},
    {"start-up, which goes on",
     {{"Basic.ReleaseSuite", 1}},
     {"the host refused 1 call during start-up (ReleaseSuite \u00d71)"},
     true},
    {"shut-down", {{"Blocks.FreeBlock", 1}}, {"the host refused 1 call during shut-down (FreeBlock \u00d71)"}, true},
};

TEST(HostRefusalsRun, ARunTheHostRefusedCallsInFailsAndNamesThem)
{
    cli_test::CommandRun folder("refusals");
    folder.write("label.svg", cli_test::small_label());
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.file("host.prefs"));
        std::filesystem::remove(folder.file("p.json"));
        tessarion_cli::JobLevers levers;
        levers.before_start = [&](simhost::SimHost& host) {
            for (const auto& [op, nth] : c.fail) host.faults.fail(op, nth, kHostCantErr);
        };
        const cli_test::JobRun run = cli_test::run_job({folder.file("label.svg").string(), "--set", "BearerBarsOn=Block",
                                                        "--prefs", folder.file("host.prefs").string(), "-o",
                                                        folder.file("p.json").string()},
                                                       levers);
        EXPECT_EQ(run.status, c.errors.empty() ? 0 : 1);
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(std::filesystem::exists(folder.file("p.json")), c.written);
    }
}

// The tractor bars leave two empty groups: the host measures them as the
// empty rectangle, so the distortion goes on past them to the bars and the
// marks drawn after, and no call is refused.
TEST(HostRefusalsRun, TheDistortionGoesPastTheTractorsEmptyGroups)
{
    cli_test::CommandRun folder("refusals-tractor");
    folder.write("label.svg", cli_test::small_label());
    auto highest_top = [&](const std::string& amount, const std::string& json) {
        const cli_test::JobRun run = cli_test::run_job(
            {folder.file("label.svg").string(), "--set", "BearerBarsOn=Tractor", "--set", "DistortionOn=on", "--set",
             "DistortionAmt=" + amount, "--prefs", folder.file("host.prefs").string(), "-o", folder.file(json).string()});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, std::vector<std::string>{});
        double top = -1e30;
        for (const auto& art : cli_test::all_art(folder.json(json)))
            if (art.contains("bounds")) top = std::max(top, art["bounds"][1].get<double>());
        return top;
    };
    const double as_drawn = highest_top("100", "p100.json");
    const double shrunk = highest_top("90", "p90.json");
    // The tops of the bars, drawn after the empty groups, come down too.
    EXPECT_LT(shrunk, as_drawn - 1) << as_drawn;
}

} // namespace
