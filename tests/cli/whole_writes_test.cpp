// Every plate the command writes replaces the old one only when the whole
// set is complete: a run killed at any moment leaves each file old or new
// and whole, a run ended by a catchable signal or a failed write leaves
// the old set and no temporary file, and SIGKILL (which nothing can
// clean up after) leaves only temporaries that say what they are.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "command_run.h"

namespace fs = std::filesystem;
using cli_test::CommandRun;

namespace {

const std::vector<std::string> kOutputs = {"plate.pdf", "plate.svg", "plate.png", "plate.json"};

std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Set = std::map<std::string, std::string>; // output name -> bytes

Set read_set(const fs::path& folder)
{
    Set set;
    for (const auto& name : kOutputs) set[name] = slurp(folder / name);
    return set;
}

void write_set(const fs::path& folder, const Set& set)
{
    for (const auto& [name, bytes] : set) std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The temporaries in folder: names that hold the writers' mark.
std::vector<fs::path> temporaries(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tessarion-") != std::string::npos) found.push_back(entry.path());
    return found;
}

// The command's arguments for a plate of across copies written to every output.
std::vector<std::string> arguments(const fs::path& folder, int across)
{
    std::vector<std::string> args = {TESSARION_COMMAND, (folder / "label.svg").string(), "--quiet", "--prefs",
                                     (folder / "prefs").string(), "--set", "AcrossQuantity=" + std::to_string(across),
                                     "--set", "AroundQuantity=2", "--set", "DistortionOn=on", "--set", "DistortionAmt=99"};
    for (const auto& name : kOutputs) {
        args.push_back("-o");
        args.push_back((folder / name).string());
    }
    return args;
}

// Starts the command in folder with its writes slowed; before exec,
// prepare runs in the child.
pid_t start(const std::vector<std::string>& args, const fs::path& folder, unsigned pause_us,
            const std::function<void()>& prepare = {})
{
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string pause = std::to_string(pause_us);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("TESSARION_TEST_WRITE_PAUSE_US", pause.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen((folder / "stderr.txt").c_str(), "w", stderr);
        if (prepare) prepare();
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

int wait_for(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

void sleep_for(std::chrono::microseconds span)
{
    const timespec wanted{static_cast<time_t>(span.count() / 1000000), static_cast<long>(span.count() % 1000000) * 1000};
    nanosleep(&wanted, nullptr);
}

class WholeWrites : public testing::Test {
protected:
    void SetUp() override
    {
        run_.write("label.svg", cli_test::small_label());
        folder_ = run_.folder();
        // The old set (two across) and the new one (three across), each
        // made the same way twice.
        for (int across : {2, 3, 3}) {
            fs::remove(folder_ / "prefs");
            ASSERT_EQ(wait_for(start(arguments(folder_, across), folder_, 0)), 0) << slurp(folder_ / "stderr.txt");
            const Set made = read_set(folder_);
            if (across == 2) old_ = made;
            else if (new_.empty()) new_ = made;
            else ASSERT_EQ(made, new_) << "the same run writes the same bytes";
        }
        for (const auto& name : kOutputs) ASSERT_NE(old_[name], new_[name]) << name;
    }

    CommandRun run_{"whole-writes"};
    fs::path folder_;
    Set old_, new_;
};

} // namespace

TEST_F(WholeWrites, ARunKilledAtAnyMomentLeavesEachPlateOldOrNewAndWhole)
{
    // The writes pause after every 4 KiB, so that a good share of the kills
    // lands in the middle of a file.
    constexpr unsigned kPauseUs = 1500;
    write_set(folder_, old_);
    const auto began = std::chrono::steady_clock::now();
    fs::remove(folder_ / "prefs");
    ASSERT_EQ(wait_for(start(arguments(folder_, 3), folder_, kPauseUs)), 0);
    const auto whole_run = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

    std::mt19937 random(20261218);
    std::uniform_int_distribution<long long> when(0, whole_run.count() * 11 / 10);
    const int kSignals[] = {SIGTERM, SIGKILL, SIGINT, SIGKILL};
    int rounds_new = 0, rounds_old = 0, kills_mid_write = 0;
    constexpr int kRounds = 240;
    for (int round = 0; round < kRounds; ++round) {
        const int signal = kSignals[round % 4];
        write_set(folder_, old_);
        fs::remove(folder_ / "prefs");
        const pid_t pid = start(arguments(folder_, 3), folder_, kPauseUs);
        sleep_for(std::chrono::microseconds(when(random)));
        kill(pid, signal);
        const int status = wait_for(pid);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "round " << round;

        const Set now = read_set(folder_);
        for (const auto& name : kOutputs)
            ASSERT_TRUE(now.at(name) == old_.at(name) || now.at(name) == new_.at(name))
                << "round " << round << ": " << name << " is neither the old plate nor the new one, whole";
        const auto left = temporaries(folder_);
        if (signal == SIGKILL) {
            // Nothing runs after SIGKILL: what it leaves is known by its name
            // (".plate.pdf.tessarion-XXXXXX") and the targets are whole.
            for (const auto& file : left) {
                const std::string name = file.filename().string();
                bool known = false;
                for (const auto& output : kOutputs) known = known || name.rfind("." + output + ".tessarion-", 0) == 0;
                EXPECT_TRUE(known) << name;
                fs::remove(file);
            }
            if (!left.empty()) ++kills_mid_write;
        } else {
            ASSERT_TRUE(left.empty()) << "round " << round << " (status " << status << ") left " << left.front();
            ASSERT_TRUE(now == old_ || now == new_) << "round " << round << ": a mixed set of plates";
        }
        rounds_new += now == new_;
        rounds_old += now == old_;
    }
    std::printf("kills: %d rounds, %d ending with the old set, %d with the new, %d killed mid-write\n", kRounds, rounds_old,
                rounds_new, kills_mid_write);
    // The kills came before, during and after the writing.
    EXPECT_GT(rounds_old, 0);
    EXPECT_GT(rounds_new, 0);
    EXPECT_GT(kills_mid_write, 0);
}

TEST_F(WholeWrites, AFailedWriteLeavesTheOldSetAndNoTemporary)
{
    // A file size limit that every plate passes under but the largest: the
    // same refusal as a full disk.
    std::string largest;
    std::size_t second = 0;
    for (const auto& name : kOutputs)
        if (largest.empty() || new_[name].size() > new_[largest].size()) largest = name;
    for (const auto& name : kOutputs)
        if (name != largest) second = std::max(second, new_[name].size());
    ASSERT_GT(new_[largest].size(), second + 8192);
    const rlim_t limit = (new_[largest].size() + second) / 2;
    write_set(folder_, old_);
    fs::remove(folder_ / "prefs");
    const int status = wait_for(start(arguments(folder_, 3), folder_, 0, [limit] {
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
    }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string said = slurp(folder_ / "stderr.txt");
    EXPECT_NE(said.find(largest + ": cannot write the file: File too large"), std::string::npos) << said;
    EXPECT_EQ(read_set(folder_), old_) << "the plates written before the failure are not put in place either";
    EXPECT_TRUE(temporaries(folder_).empty());
}
