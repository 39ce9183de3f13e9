// The stage between the accepted dialog and Go: the job the plug-in is
// about to make, checked and put into words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/job_record.h"
#include "cli/job_summary.h"
#include "simhost/document/document.h"

namespace tessarion_cli {

struct JobCheck {
    std::vector<std::string> problems; // empty when the plate can be made
    std::string summary;               // the job line
};

// The accepted record over the label in the document, whose die is die.
JobCheck check_job(const JobRecord& accepted, simhost::Document& document, const simhost::Art& die,
                   std::uint64_t max_objects, const JobSources& sources);

} // namespace tessarion_cli
