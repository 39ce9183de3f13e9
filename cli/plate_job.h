// One run of the command: the label read, the plug-in run over it through
// the simulated host exactly as the host runs a filter, the plate written.
#pragma once

#include <functional>
#include <string>

#include "cli/options.h"

namespace tessarion_cli {

// What the run reports as it goes: each alert as it is shown, the reasons
// it failed, what the command line asked that cannot be done (the run then
// answers 2), the job about to be made, and each file written.
struct JobOutput {
    std::function<void(const std::string&)> alert;
    std::function<void(const std::string&)> error;
    std::function<void(const std::string&)> usage_error;
    std::function<void(const std::string&)> job;
    std::function<void(const std::string&)> note;
};

// Answers the exit status.
int run_plate_job(const Options& options, const JobOutput& out);

} // namespace tessarion_cli
