// The one line the command prints before the plug-in makes the plate: the
// job as accepted and where its values came from, so that nothing carried
// over from an earlier run goes unseen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/job_record.h"
#include "cli/shown_values.h"

namespace tessarion_cli {

struct JobSources {
    // "the defaults", "the preferences in FILE", ...
    std::string start;
    std::optional<std::filesystem::path> settings;
    std::size_t sets = 0;
};

// "job: 4 across × 5 around of a 72 × 36 pt die, gaps 6 pt between columns
// and 6 pt between rows; bearer bars Tractor, ...; distortion 99.5 %;
// from the defaults, then job.klw"
std::string job_summary(const JobRecord& record, const ShownValues& shown, double die_width, double die_height,
                        const JobSources& sources);

} // namespace tessarion_cli
