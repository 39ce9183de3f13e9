// What a long run tells on stderr while it works: plain lines in a log,
// one rewritten line on a terminal, nothing with --quiet; and the copies
// the plug-in makes, seen in the host's calls.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/job_progress.h"
#include "cli/options.h"
#include "cli/plate_job.h"
#include "command_run.h"

using cli_test::CommandRun;

namespace {

// Writes slowed to 0.4 s per 4 KiB: a run of a few seconds.
const std::string kSlowWrites = "TESSARION_TEST_WRITE_PAUSE_US=400000";

// The paths are relative, so they hold only when the command starts in the run's folder. An empty
// extra adds no argument at all, where pushing it would hand the command an empty one.
std::vector<std::string> job(const std::string& extra = {})
{
    std::vector<std::string> args = {"label.svg", "-o", "plate.json", "--set", "AcrossQuantity=3", "--set",
                                     "AroundQuantity=2", "--prefs", "prefs"};
    if (!extra.empty()) args.push_back(extra);
    return args;
}

} // namespace

TEST(Progress, ALongRunTellsALogWhatItIsWriting)
{
    CommandRun run("progress-log");
    run.write("label.svg", cli_test::small_label());
    const auto result = run.run(job(), {kSlowWrites});
    // Stops here on failure, because file_size below throws when there is no plate.
    ASSERT_EQ(result.status, 0) << result.err;
    // The expected size is taken from the plate on disk, so the check holds whatever length the
    // JSON has.
    const std::string size = tessarion_cli::size_text(std::filesystem::file_size(run.file("plate.json")));
    // Whole lines, no terminal controls; the file's last line names its size.
    EXPECT_NE(result.err.find("writing plate.json: " + size + "\n"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\r'), std::string::npos);
    EXPECT_EQ(result.err.find("\033["), std::string::npos);
    EXPECT_EQ(result.out, "wrote plate.json\n");

    // Same folder and same slow writes, so the silence comes from --quiet and not from a run too
    // short to report.
    const auto quiet = run.run(job("--quiet"), {kSlowWrites});
    ASSERT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST(Progress, ALongRunRewritesOneLineOnATerminal)
{
    CommandRun run("progress-terminal");
    run.write("label.svg", cli_test::small_label());
    int terminal = -1;
    // The child gets the new terminal as stdin, stdout and stderr, so what is read from it below
    // holds both streams in the order they were written.
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    // The child leaves only through execv or _exit, so it never returns into the test runner or
    // runs its exit handlers. Status 126 means the folder could not be entered, 127 that the
    // command could not be started.
    if (pid == 0) {
        if (chdir(run.folder().c_str()) != 0) _exit(126);
        // putenv keeps the pointer it is given, which is sound here because the string is a
        // namespace constant. Set after the fork, it leaves the tests' own environment alone.
        putenv(const_cast<char*>(kSlowWrites.c_str()));
        std::vector<std::string> args = job();
        std::vector<char*> argv = {const_cast<char*>(TESSARION_COMMAND)};
        // These pointers reach into the strings of args, which must not change from here to execv.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(TESSARION_COMMAND, argv.data());
        _exit(127);
    }
    std::string seen;
    char buffer[4096];
    // Drained before waitpid, since a child with a full terminal buffer would block and never
    // exit. Linux reports the closed far end as an error, not as end of file, so the loop stops on
    // -1 as well as on 0.
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    close(terminal);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
    // The line is drawn in place, and taken away before the command's own
    // output.
    EXPECT_NE(seen.find("\rwriting plate.json: "), std::string::npos) << seen;
    EXPECT_NE(seen.find("\033[K"), std::string::npos);
    const auto wrote = seen.find("wrote plate.json");
    ASSERT_NE(wrote, std::string::npos) << seen;
    // The erasing sequence is four characters (return, escape, bracket, K), so the last one before
    // the message must start exactly four before it, with nothing drawn between.
    EXPECT_EQ(seen.rfind("\r\033[K", wrote), wrote - 4) << seen;
}

TEST(Progress, SteppingCountsTheCopiesTheMoveActionMakes)
{
    CommandRun run("progress-steps");
    run.write("label.svg", cli_test::small_label());
    // The job runs inside this process, so the plug-in's path goes into the tests' own
    // environment. The file paths are absolute because the working directory is not the run's
    // folder.
    setenv("TESSARION_PLUGIN", TESSARION_PLUGIN_FILE, 1);
    const tessarion_cli::Options options = tessarion_cli::parse_options(
        {(run.folder() / "label.svg").string(), "-o", (run.folder() / "plate.json").string(), "--prefs",
         (run.folder() / "prefs").string(), "--set", "AcrossQuantity=4", "--set", "AroundQuantity=3", "--set",
         "DistortionOn=on", "--set", "DistortionAmt=99"});
    struct Told {
        std::string stage, detail;
        bool milestone;
    };
    std::vector<Told> told;
    std::vector<std::string> notes;
    tessarion_cli::JobOutput out;
    // One handler serves all three channels: any alert or error fails the test with its text.
    out.alert = out.error = out.usage_error = [](const std::string& text) { ADD_FAILURE() << text; };
    out.job = [](const std::string&) {};
    out.note = [&](const std::string& text) {
        notes.push_back(text);
        // Told once the file is in place, whole.
        EXPECT_TRUE(std::filesystem::exists(run.file("plate.json")));
    };
    out.progress = [&](const std::string& stage, const std::string& detail, bool milestone) {
        told.push_back({stage, detail, milestone});
    };
    ASSERT_EQ(tessarion_cli::run_plate_job(options, out), 0);

    // Every milestone is kept by its stage, while the copies take each stepping report, milestone
    // or not.
    std::vector<std::string> milestones, copies;
    for (const Told& t : told) {
        if (t.milestone) milestones.push_back(t.stage);
        if (t.stage == "stepping") copies.push_back(t.detail);
    }
    const std::string json = (run.folder() / "plate.json").string();
    // Writing is listed twice because it is a milestone two times over.
    const std::vector<std::string> expected = {"reading " + (run.folder() / "label.svg").string(),
                                               "starting the plug-in",
                                               "the dialog",
                                               "stepping",
                                               "marks and distortion",
                                               "writing " + json,
                                               "writing " + json};
    EXPECT_EQ(milestones, expected);
    ASSERT_FALSE(copies.empty());
    // 4 across by 3 around makes 12.
    EXPECT_EQ(copies.front(), "copy 1 of 12");
    EXPECT_EQ(copies.back(), "copy 12 of 12");
    // Counted up as the copies are made, never down.
    for (std::size_t i = 1; i < copies.size(); ++i) {
        // Skips the five characters of "copy "; stoi then stops at the next space, so "copy 12 of
        // 12" gives 12.
        const int before = std::stoi(copies[i - 1].substr(5)), now = std::stoi(copies[i].substr(5));
        EXPECT_LE(before, now);
    }
    EXPECT_GT(copies.size(), 3u) << "a step told for each move";
    // The very last report carries the finished file's size.
    EXPECT_EQ(told.back().detail, tessarion_cli::size_text(std::filesystem::file_size(json)));
    EXPECT_EQ(notes, std::vector<std::string>{"wrote " + json});
}

TEST(Progress, NumbersAndSizesAsPeopleReadThem)
{
    struct Case {
        long long n;
        const char* text;
    };
    // 812 stays below the first comma, 1234567 needs two, and the minus sign does not count as a
    // digit.
    for (const Case& c : {Case{0, "0"}, Case{812, "812"}, Case{1600, "1,600"}, Case{1234567, "1,234,567"},
                          Case{-4000, "-4,000"}})
        EXPECT_EQ(tessarion_cli::with_thousands(c.n), c.text);
    struct Size {
        std::uint64_t bytes;
        const char* text;
    };
    // Units step by 1000, not 1024: 999 is still bytes, 1000 is 1.0 KB, and 12345 / 1000 is shown
    // as 12.3.
    for (const Size& s : {Size{999, "999 bytes"}, Size{1000, "1.0 KB"}, Size{12345, "12.3 KB"},
                          Size{80111787, "80.1 MB"}, Size{2300000000ull, "2.3 GB"}})
        EXPECT_EQ(tessarion_cli::size_text(s.bytes), s.text);
}
