// What the command checks of the accepted job before the plug-in makes the
// plate: the plug-in takes every value as it stands, so a value that cannot
// make a plate (no copies, a mark of no size, a distortion that flattens the
// art, a mark count that spins the layout) is refused here, before Go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/job_record.h"
#include "cli/shown_values.h"

namespace tessarion_cli {

// One line for each field the run will use whose value cannot make a
// plate, naming the field, its dialog row, the value and what it may be.
// Empty when every value can.
std::vector<std::string> value_problems(const JobRecord& record, const ShownValues& shown);

// The size of the plate the job makes, for the bound on its objects.
struct PlateSize {
    std::uint64_t label_objects = 0; // every object of the label file
    double die_height = 0;           // points, as the plug-in measures it
};

// Why the job would make more objects than the bound allows (with the
// figures), or empty.  The copies of the label count, and the strokes of
// tractor bearer bars, which grow with the layout's height.
std::string object_bound_problem(const JobRecord& record, const PlateSize& size, std::uint64_t max_objects);

} // namespace tessarion_cli
