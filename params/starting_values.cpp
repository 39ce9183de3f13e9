/*
 * Zeroes the whole record and then sets the few fields that start otherwise, so the memset must
 * come first.
 */
#include "params/starting_values.h"

#include <cstring>

void set_starting_values(StepParams* params)
{
    // Whatever the host's new block held.
    std::memset(params, 0, sizeof *params);
    params->RunningLinesExtend = params->ShadowExtend = 9;
    params->RunningLinesWeight = 0.5f;
    params->ShadowWidth = 2;
    params->ColorsOffset = 9;
    params->LabelSize = 8;
}
