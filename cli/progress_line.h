// What a run is doing, told on stderr once it has taken about a second:
// one line that rewrites itself when stderr is a terminal, a few plain
// lines when it is not (a log).  A short run shows nothing.
//
// The job reports each step of its work as it comes (cli/plate_job.h); a
// clock of its own draws the line, so a long step that reports nothing
// for a while (reading a large label) still shows.  Everything else the
// command prints goes through above(), so that it never lands in the
// middle of the line.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tessarion_cli {

class ProgressLine {
public:
    explicit ProgressLine(std::FILE* to);
    ~ProgressLine(); // the line is taken away
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // The run is at stage, this far along (detail may be empty).  A
    // milestone (a stage begun, a file finished) is also a line of a log;
    // the steps between are shown only on a terminal, and in a log at
    // most every few seconds.
    void show(const std::string& stage, const std::string& detail, bool milestone);
    // Runs print (which writes to the terminal) with the line out of its way.
    void above(const std::function<void()>& print);

private:
    using Clock = std::chrono::steady_clock;
    void tick();
    void draw(); // with mutex_ held
    void clear(); // with mutex_ held

    std::FILE* to_;
    const bool terminal_;
    const Clock::time_point start_ = Clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::string stage_, detail_;
    bool milestone_pending_ = false; // a milestone not yet in the log
    bool drawn_ = false;             // the terminal shows the line
    std::string shown_;              // what it shows, or what the log said last
    Clock::time_point logged_at_{};
    std::thread clock_;
};

} // namespace tessarion_cli
