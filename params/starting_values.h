/* What a new record holds before the host preferences are read into it.
 * The preferences give most fields a default; the fields without one keep
 * these, chosen so that turning a mark on prints it. */
#ifndef TESSARION_PARAMS_STARTING_VALUES_H
#define TESSARION_PARAMS_STARTING_VALUES_H

#include "params/step_params.h"

/* Every field off, empty or zero, but: running lines and shadows extend 9
 * points with offset 0, running lines weigh 0.5 points, shadows are 2 points
 * wide, the colors list stands 9 points off the layout and the text size is
 * 8 points. */
void set_starting_values(StepParams* params);

#endif
