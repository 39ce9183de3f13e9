// The whole tessarion command on a generated label of 2,000 small curved
// paths, every mark family and the distortion on, SVG in, SVG and PDF out:
// reading, the plug-in's run and the writing, as an operator runs it.  The
// command runs as a child process, so its wall time and peak memory are
// its own.
//
//     build/bench/bench_command
//
// "per_copy_ms" is the wall time each copy adds, over a run of one copy
// (reading the label, starting the plug-in, the marks of a one-label plate);
// it must stay flat from 100 to 1,600 copies.  "pdf_KB" and "svg_KB" are the
// outputs' sizes, "pdf_B_per_copy" and "svg_B_per_copy" the bytes each copy
// adds to them over the one-copy run.  The 10 x 20 grid is the reference job
// (400,000 paths).
//
// When Inkscape is installed (tools/install-bench-deps), side_by_side runs
// the reference grid both ways in one run: tessarion with every mark, and
// Inkscape 1.2 headless stepping the same label with its own actions (a row
// by duplicate and move, then the rows), writing plain SVG; it reports both
// wall times, both peaks and the ratio.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_label.h"

extern char** environ;

namespace {

constexpr int kPaths = bench::kLabelPaths;

struct ChildRun {
    int status = -1;
    double seconds = 0;
    long peak_kb = 0;
};

ChildRun run_command(const std::vector<std::string>& arguments, char** environment = environ)
{
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peak_kb = usage.ru_maxrss;
    return run;
}

std::vector<std::string> command_line(const std::filesystem::path& folder, int across, int around)
{
    std::vector<std::string> arguments = {TESSARION_COMMAND, bench::generated_label(folder).string(), "--prefs",
                                          (folder / "prefs").string(), "-o", (folder / "plate.svg").string(), "-o",
                                          (folder / "plate.pdf").string()};
    for (const auto& argument : bench::reference_job(across, around)) arguments.push_back(argument);
    return arguments;
}

std::filesystem::path bench_folder()
{
    const auto folder = std::filesystem::temp_directory_path() / ("tessarion-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

struct Outputs {
    double seconds = 0;
    std::uintmax_t pdf_bytes = 0, svg_bytes = 0;
};

Outputs outputs_of(const std::filesystem::path& folder, const ChildRun& run)
{
    std::error_code ignored;
    return {run.seconds, std::filesystem::file_size(folder / "plate.pdf", ignored),
            std::filesystem::file_size(folder / "plate.svg", ignored)};
}

// The run of a single copy, once: what every run costs before its copies.
const Outputs& one_copy()
{
    static const Outputs outputs = [] {
        const auto folder = bench_folder() / "one";
        std::filesystem::create_directories(folder);
        return outputs_of(folder, run_command(command_line(folder, 1, 1)));
    }();
    return outputs;
}

void whole_command(benchmark::State& state)
{
    const int across = static_cast<int>(state.range(0)), around = static_cast<int>(state.range(1));
    const auto folder = bench_folder();
    const auto arguments = command_line(folder, across, around);
    const Outputs& base = one_copy();
    ChildRun last;
    for (auto _ : state) {
        std::filesystem::remove(folder / "prefs");
        last = run_command(arguments);
        if (last.status != 0) {
            state.SkipWithError("the command failed");
            break;
        }
        state.SetIterationTime(last.seconds);
    }
    const int copies = across * around;
    const Outputs made = outputs_of(folder, last);
    auto per_copy = [&](double total, double one) { return (total - one) / (copies - 1); };
    state.counters["copies"] = copies;
    state.counters["paths"] = static_cast<double>(copies) * (kPaths + 1);
    state.counters["per_copy_ms"] = per_copy(made.seconds, base.seconds) * 1000;
    state.counters["peak_MB"] = last.peak_kb / 1024.0;
    state.counters["pdf_KB"] = static_cast<double>(made.pdf_bytes) / 1024;
    state.counters["svg_KB"] = static_cast<double>(made.svg_bytes) / 1024;
    state.counters["pdf_B_per_copy"] = per_copy(static_cast<double>(made.pdf_bytes), static_cast<double>(base.pdf_bytes));
    state.counters["svg_B_per_copy"] = per_copy(static_cast<double>(made.svg_bytes), static_cast<double>(base.svg_bytes));
}

} // namespace

BENCHMARK(whole_command)
    ->Args({10, 10})
    ->Args({10, 20})
    ->Args({20, 20})
    ->Args({20, 40})
    ->Args({40, 40})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

namespace {

// Inkscape writes its preferences and caches under these: a scratch folder.
std::vector<std::string> inkscape_environment(const std::filesystem::path& home)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("HOME=") && !entry.starts_with("INKSCAPE_PROFILE_DIR=") &&
            !entry.starts_with("XDG_CACHE_HOME=") && !entry.starts_with("XDG_CONFIG_HOME="))
            env.push_back(entry);
    }
    for (const char* name : {"HOME=", "INKSCAPE_PROFILE_DIR=", "XDG_CACHE_HOME=", "XDG_CONFIG_HOME="})
        env.push_back(name + home.string());
    return env;
}

void side_by_side(benchmark::State& state)
{
    const int across = static_cast<int>(state.range(0)), around = static_cast<int>(state.range(1));
    const auto folder = bench_folder();
    const auto home = folder / "inkscape-home";
    std::filesystem::create_directories(home);
    // The die is 200 x 100 pt, one user unit a point; 9 pt gaps.
    std::string actions = "select-all:no-layers";
    for (int i = 1; i < across; ++i) actions += ";duplicate;transform-translate:209,0";
    actions += ";select-all:no-layers";
    for (int j = 1; j < around; ++j) actions += ";duplicate;transform-translate:0,109";
    actions += ";export-filename:" + (folder / "inkscape.svg").string() + ";export-plain-svg;export-do";
    const std::vector<std::string> inkscape = {"inkscape", bench::generated_label(folder).string(), "--actions=" + actions};
    auto env_strings = inkscape_environment(home);
    std::vector<char*> env;
    for (auto& e : env_strings) env.push_back(e.data());
    env.push_back(nullptr);

    ChildRun ours, theirs;
    for (auto _ : state) {
        std::filesystem::remove(folder / "prefs");
        ours = run_command(command_line(folder, across, around));
        theirs = run_command(inkscape, env.data());
        if (ours.status != 0 || theirs.status != 0) {
            state.SkipWithError("a run failed");
            break;
        }
        state.SetIterationTime(ours.seconds + theirs.seconds);
    }
    state.counters["tessarion_s"] = ours.seconds;
    state.counters["inkscape_s"] = theirs.seconds;
    state.counters["times_faster"] = ours.seconds > 0 ? theirs.seconds / ours.seconds : 0;
    state.counters["tessarion_peak_MB"] = ours.peak_kb / 1024.0;
    state.counters["inkscape_peak_MB"] = theirs.peak_kb / 1024.0;
}

bool inkscape_installed()
{
    return std::system("command -v inkscape > /dev/null 2>&1") == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (inkscape_installed())
        benchmark::RegisterBenchmark("side_by_side", side_by_side)
            ->Args({10, 20})
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(bench_folder(), ignored);
    return 0;
}
