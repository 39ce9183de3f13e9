// One run of the command: the label read, the plug-in run over it through
// the simulated host exactly as the host runs a filter, the plate written.
#pragma once

#include <functional>
#include <string>

#include "cli/options.h"

namespace tessarion_cli {

// What the run reports as it goes: each alert as it is shown, the reasons
// it failed, what the command line asked that cannot be done (the run then
// answers 2), the job about to be made, each file written, and how far it
// has come (left empty: nothing is told; cli/progress_line.h shows it).
struct JobOutput {
    std::function<void(const std::string&)> alert;
    // "FILE:LINE: <path id=…>: what the plate prints otherwise or leaves out"
    std::function<void(const std::string&)> warning;
    std::function<void(const std::string&)> error;
    std::function<void(const std::string&)> usage_error;
    std::function<void(const std::string&)> job;
    std::function<void(const std::string&)> note;
    // The stage of the run, how far along it is, and whether this is a
    // milestone (a stage begun, a file finished) or a step between.
    std::function<void(const std::string& stage, const std::string& detail, bool milestone)> progress;
};

// Answers the exit status.
int run_plate_job(const Options& options, const JobOutput& out);

} // namespace tessarion_cli
