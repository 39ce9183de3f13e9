// Every host call of a whole run of the command failed in turn: start-up,
// Load of a settings file and OK, Go with every mark family, the four
// writers, shut-down.  No run throws, crashes or hangs; the host is left
// holding no memory beyond what the fault-free run leaves it; and a run
// whose plate differs from the fault-free plate never ends with exit
// status 0.
//
// The calls are those of the fault-free run, each named by its operation
// and its number among that operation's calls.  Here every k-th of them is
// failed, from a start drawn with a fixed seed; tools/fault-sweep fails
// every one under the sanitizers.  Test levers (environment):
//   TESSARION_SWEEP_EVERY=k     fail every k-th call (1: all of them)
//   TESSARION_SWEEP_SHARD=i/n   only the calls whose number is i modulo n
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "command_run.h"
#include "job_in_process.h"

namespace {

// A 2 x 2 grid with every mark family on, saved by the dialog's Save so
// that the sweep's runs Load it.
const std::vector<std::string> kJob = {
    "AroundQuantity=2", "AcrossQuantity=2", "AroundGap=9",     "AcrossGap=9",        "CMPosition=Centered",
    "RegMarksList=Inset", "RegMarks=2",     "RunningLinesOn=on", "ShadowOn=on",      "ColorsList=Inset",
    "LabelSide=Bottom", "Label=Sweep 18",   "LabelSize=6",       "DistortionOn=on",   "DistortionAmt=98",
};

// The bearer bars each run chooses after the Load.
struct Scenario {
    const char* name;
    const char* bars;
};
const Scenario kScenarios[] = {
    {"block bars", "BearerBarsOn=Block"},
    {"horizontal bars", "BearerBarsOn=Horizontal"},
    {"tractor bars", "BearerBarsOn=Tractor"},
};

// Calls failed in CI: every kEvery-th, a few seconds' worth.
constexpr int kEvery = 41;

const char* const kOutputs[] = {"p.pdf", "p.svg", "p.png", "p.json"};

struct Call {
    std::string op;
    int nth;
};

// What a run leaves: its status, its plate files and the host's memory.
struct Outcome {
    int status = -1;
    std::map<std::string, std::optional<std::string>> files; // missing: none
    std::size_t live_handles = 0;
    std::vector<std::string> live_blocks;
    std::string errors;
};

std::optional<std::string> slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int env_int(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

class WholeRunSweep {
public:
    WholeRunSweep(const cli_test::CommandRun& folder, const Scenario& scenario) : folder_(folder)
    {
        arguments_ = {folder.file("label.svg").string(), "--settings", folder.file("job.klw").string(),
                      "--set", scenario.bars, "--prefs", folder.file("host.prefs").string()};
        for (const char* output : kOutputs) arguments_.insert(arguments_.end(), {"-o", folder.file(output).string()});
    }

    // The fault-free run, with the host's journal on to list its calls.
    Outcome clean(std::vector<Call>& calls) const
    {
        tessarion_cli::JobLevers levers;
        levers.before_start = [](simhost::SimHost& host) { host.journal.set_enabled(true); };
        std::vector<std::string> ops;
        Outcome outcome = run(levers, [&](simhost::SimHost& host) {
            for (const auto& entry : host.journal.entries()) ops.push_back(entry.op);
        });
        std::map<std::string, int> seen;
        for (const auto& op : ops) calls.push_back({op, ++seen[op]});
        return outcome;
    }

    Outcome failing(const Call& call) const
    {
        tessarion_cli::JobLevers levers;
        levers.before_start = [&](simhost::SimHost& host) { host.faults.fail(call.op, call.nth, kHostCantErr); };
        return run(levers, [](simhost::SimHost&) {});
    }

private:
    template <typename Look> Outcome run(tessarion_cli::JobLevers& levers, Look&& look) const
    {
        // Each run starts from no preferences and no plate.
        std::filesystem::remove(folder_.file("host.prefs"));
        for (const char* output : kOutputs) std::filesystem::remove(folder_.file(output));
        Outcome outcome;
        levers.after_run = [&](simhost::SimHost& host) {
            outcome.live_handles = host.memory.live_handles();
            outcome.live_blocks = host.memory.live_blocks();
            look(host);
        };
        const cli_test::JobRun job = cli_test::run_job(arguments_, levers);
        outcome.status = job.status;
        outcome.errors = job.error_text();
        for (const char* output : kOutputs) outcome.files[output] = slurp(folder_.file(output));
        return outcome;
    }

    const cli_test::CommandRun& folder_;
    std::vector<std::string> arguments_;
};

// The blocks of kept not in clean, each name as often as it is extra.
std::vector<std::string> extra_blocks(std::vector<std::string> kept, const std::vector<std::string>& clean)
{
    for (const auto& name : clean)
        if (auto found = std::find(kept.begin(), kept.end(), name); found != kept.end()) kept.erase(found);
    return kept;
}

// The host's memory a run leaves beyond the fault-free run's is what the
// failed call itself kept: the one handle or block it was to free, or the
// plug-in's globals block when the call stopped its start-up (the host sends
// no shut-down to a plug-in that did not start) or its shut-down.  The host
// frees all of it with itself; LeakSanitizer, under tools/fault-sweep, sees
// to the rest.
bool keeps_only_its_own(const Call& call, const Outcome& failed, const Outcome& clean)
{
    const std::size_t handles = failed.live_handles > clean.live_handles ? failed.live_handles - clean.live_handles : 0;
    const std::vector<std::string> blocks = extra_blocks(failed.live_blocks, clean.live_blocks);
    if (handles == 0 && blocks.empty()) return true;
    const bool frees = call.op == "MdMemory.MdMemoryDisposeHandle" || call.op == "ActionManager.DeleteActionParams" ||
                       call.op == "Blocks.FreeBlock";
    if (frees) return handles + blocks.size() == 1;
    const bool stopped = failed.errors.find("the plug-in did not start") != std::string::npos ||
                         failed.errors.find("during shut-down") != std::string::npos;
    return stopped && handles == 0 && blocks == std::vector<std::string>{"globals"};
}

// What the sweep found, as tools/fault-sweep adds it up.  A run that ends
// with exit status 0 is one whose call cannot fail (the arithmetic, the
// string resources): its fault does not apply.
struct Figures {
    int swept = 0, ok_same = 0, ok_changed = 0, failed_same = 0, failed_changed = 0, nothing_written = 0;
    void count(const Outcome& failed, bool same)
    {
        ++swept;
        if (failed.status == 0) ++(same ? ok_same : ok_changed);
        else ++(same ? failed_same : failed_changed);
        if (!failed.files.at("p.json")) ++nothing_written;
    }
    void print(const char* scenario) const
    {
        std::printf("fault sweep, %s: %d calls failed in turn; exit 0: %d with the fault-free plate, %d with another; "
                    "exit 1: %d with the fault-free plate, %d with another (%d with nothing written)\n",
                    scenario, swept, ok_same, ok_changed, failed_same, failed_changed, nothing_written);
    }
};

TEST(WholeRunFaultSweep, NoFailedCallCrashesLeaksOrEndsAChangedPlateWithSuccess)
{
    cli_test::CommandRun folder("whole-run-sweep");
    folder.write("label.svg", cli_test::small_label());
    {
        // The job's settings file, saved by the dialog.
        std::vector<std::string> save = {folder.file("label.svg").string(), "--prefs", folder.file("save.prefs").string(),
                                         "--save-settings", folder.file("job.klw").string(), "-o",
                                         folder.file("save.json").string()};
        for (const auto& set : kJob) save.insert(save.end(), {"--set", set});
        const cli_test::JobRun saved = cli_test::run_job(save);
        ASSERT_EQ(saved.status, 0) << saved.error_text();
    }
    const int every = std::max(1, env_int("TESSARION_SWEEP_EVERY", kEvery));
    int shard = 0, shards = 1;
    if (const char* text = std::getenv("TESSARION_SWEEP_SHARD")) {
        ASSERT_EQ(std::sscanf(text, "%d/%d", &shard, &shards), 2) << "TESSARION_SWEEP_SHARD=i/n";
    }
    std::mt19937 seed(18);

    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        const WholeRunSweep sweep(folder, scenario);
        std::vector<Call> calls;
        const Outcome clean = sweep.clean(calls);
        ASSERT_EQ(clean.status, 0) << clean.errors;
        for (const char* output : kOutputs) ASSERT_TRUE(clean.files.at(output)) << output;
        ASSERT_GT(calls.size(), 1000u);

        Figures figures;
        const std::size_t start = std::uniform_int_distribution<std::size_t>(0, every - 1)(seed);
        for (std::size_t i = start; i < calls.size(); i += every) {
            if (static_cast<int>(i % shards) != shard) continue;
            const Call& call = calls[i];
            SCOPED_TRACE(testing::Message() << call.op << " #" << call.nth << " (call " << i << ")");
            const Outcome failed = sweep.failing(call);
            EXPECT_TRUE(failed.status == 0 || failed.status == 1) << failed.status;
            const bool same = failed.files == clean.files;
            if (failed.status == 0) {
                EXPECT_TRUE(same) << "a changed plate with exit status 0";
                EXPECT_EQ(failed.errors, "");
            } else {
                EXPECT_NE(failed.errors, "") << "a failed run says why";
            }
            EXPECT_TRUE(keeps_only_its_own(call, failed, clean))
                << failed.live_handles << " handles, " << failed.live_blocks.size() << " blocks: " << failed.errors;
            figures.count(failed, same);
        }
        figures.print(scenario.name);
    }
}

} // namespace
