// How far a run has come, reported through JobOutput::progress: each
// stage as it begins, the copies the plug-in makes while it steps (seen
// in the host's calls, the plug-in untouched), and each file's size as it
// is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "cli/plate_job.h"
#include "simhost/sim_host.h"

namespace tessarion_cli {

class JobProgress {
public:
    explicit JobProgress(const JobOutput& out) : out_(out) {}

    void stage(const std::string& name);
    // Watches Go in the host: "stepping" with "copy 812 of 1,600" while the
    // move action makes copies, then the marks (and the distortion).
    void watch_go(simhost::SimHost& host, long long copies, bool distortion);
    void writing(const std::filesystem::path& file, std::uint64_t bytes);
    void written(const std::filesystem::path& file, std::uint64_t bytes);

private:
    void report(const std::string& stage, const std::string& detail, bool milestone);
    void step(simhost::Document& document);
    void marks();

    const JobOutput& out_;
    long long copies_ = 0;
    bool distortion_ = false;
    bool stepping_ = false, marking_ = false;
    std::size_t made_before_ = 0;   // objects when the first move began
    std::size_t made_per_copy_ = 0; // objects the first copy made
};

// 1600 as "1,600".
std::string with_thousands(long long n);
// A file's size: "812 bytes", "12.3 KB", "80.1 MB", "2.3 GB".
std::string size_text(std::uint64_t bytes);

} // namespace tessarion_cli
