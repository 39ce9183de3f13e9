// The job's record as the plug-in keeps it after Go (Go may change it: "In
// Gaps" sets the mark count), read the only way the host can: by opening
// the filter's dialog again, as a person who selects the die and runs the
// filter once more would, looking at it, and pressing Cancel, which leaves
// the record and the preferences as they are.
#pragma once

#include <optional>

#include "cli/job_record.h"
#include "simhost/sim_host.h"

namespace tessarion_cli {

// The record the next dialog shows; nothing when the dialog did not open.
// The document's selection is as it was before.
std::optional<JobRecord> read_back_record(simhost::SimHost& host, simhost::Filter& filter, simhost::Art& die);

} // namespace tessarion_cli
