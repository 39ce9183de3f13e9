// Runs the command's plate job inside the test program, through the same
// stages the command runs, with levers on its host.
#pragma once

#include <string>
#include <vector>

#include "cli/job_levers.h"

namespace cli_test {

struct JobRun {
    int status = -1;
    std::vector<std::string> alerts, errors;
    // The errors one to a line, as the command prints them.
    std::string error_text() const;
};

// arguments as on the command line; paths in them are taken from the
// test's working folder, so give them whole.
JobRun run_job(const std::vector<std::string>& arguments, const tessarion_cli::JobLevers& levers = {});

} // namespace cli_test
