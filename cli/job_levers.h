// What a test can do to a run of the command that the command itself never
// does: plan the host's faults and hooks before the plug-in is loaded, and
// look at the host as the run leaves it (its memory, its refusals, its
// journal).  The run is otherwise the command's own, stage by stage.
#pragma once

#include <functional>

#include "cli/options.h"
#include "cli/plate_job.h"
#include "simhost/sim_host.h"

namespace tessarion_cli {

struct JobLevers {
    // Before the plug-in is loaded; the host's journal is off by then.
    std::function<void(simhost::SimHost&)> before_start;
    // After the last stage that ran, before the host is gone.
    std::function<void(simhost::SimHost&)> after_run;
};

int run_plate_job(const Options& options, const JobOutput& out, const JobLevers& levers);

} // namespace tessarion_cli
