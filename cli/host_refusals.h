// The host's refusals that nobody reported.  The plug-in goes on quietly
// after many failed host calls (a mark without its style, a copy not made),
// as its design has it; the host sees every one.  The command names the
// calls the host refused in each phase of the run, less the answers that
// belong to the plug-in's normal work, so that a run that may have made a
// wrong plate never ends as if it were right.
//
// Phase by phase (cli/plate_job.cpp), the refused calls are named whether or
// not the plug-in showed an alert in that phase: an alert says that its
// routine failed, the names say what the host refused.  Any of them ends the
// run with exit status 1:
// - start-up: the run goes on, and fails at the end, as for an alert there;
// - the dialog: the run stops before Go, nothing written, as for any dialog
//   that could not be used (the values taken may not be those asked for);
// - Go: the plate is written as the plug-in left it.  With neither an alert
//   nor an error code from Go, the refusals are the reason: "...: the plate
//   may be incomplete"; otherwise that reason stands and they follow it;
// - shut-down: named after the plate is written.
#pragma once

#include <string>
#include <vector>

#include "cli/job_phase.h"
#include "simhost/refusals.h"

namespace tessarion_cli {

// Whether the host gives this answer in a run that goes as it should.
bool is_normal_answer(const simhost::Refusal& refusal);

// The refusals that are not normal answers, in the order given.
std::vector<simhost::Refusal> unexpected_refusals(const std::vector<simhost::Refusal>& refused);

// "the host refused 3 calls during Go (SetPathStyle ×3)", or empty when
// refused is.  The operations come most refused first, then by name, each
// named without its suite unless two suites share the name; a long list
// ends with how many more operations were refused.
std::string refusals_text(const std::vector<simhost::Refusal>& refused, JobPhase phase);

} // namespace tessarion_cli
