/*
 * Measures the die and counts the label's objects, then runs the value checks, the object bound
 * and the job summary over the accepted record. The caller gets problems and summary together and
 * decides from them.
 */
#include "cli/job_check.h"

#include "cli/shown_values.h"
#include "cli/value_checks.h"
#include "simhost/document/geometry.h"

namespace tessarion_cli {

JobCheck check_job(const JobRecord& accepted, simhost::Document& document, const simhost::Art& die,
                   std::uint64_t max_objects, const JobSources& sources)
{
    const ShownValues shown(document.ruler_units());
    // The die as the plug-in measures it.
    HostRect bounds{};
    // The choice of bounds changes both the width and the height used below.
    simhost::art_bounds(die, nullptr, accepted.flag("IncludeDie") ? kHostVisibleBounds : kHostGeometricBounds, &bounds);
    PlateSize size;
    document.for_each([&size](simhost::Art&) { ++size.label_objects; });
    size.die_height = bounds.top - bounds.bottom;

    JobCheck check;
    check.problems = value_problems(accepted, shown);
    // The bound needs sound quantities.
    if (check.problems.empty())
        if (auto too_many = object_bound_problem(accepted, size, max_objects); !too_many.empty())
            check.problems.push_back(std::move(too_many));
    // The summary is made even when there are problems, so both can be shown.
    check.summary = job_summary(accepted, shown, bounds.right - bounds.left, size.die_height, sources);
    return check;
}

} // namespace tessarion_cli
