#include "params/new_step_params.h"

#include <cstring>

#include "common/suites.h"
#include "params/step_params.h"
#include "params/step_preferences.h"

HostErr new_step_params(HostHandle* parameters)
{
    HostErr error = sMdMemory->MdMemoryNewHandle(sizeof(StepParams), parameters);
    if (error) return error;
    if (!*parameters || !**parameters) return kHostOutOfMemoryErr;
    // Fields without a default start at zero, whatever the block held.
    std::memset(**parameters, 0, sizeof(StepParams));
    read_step_preferences(STEP_PARAMS(*parameters));
    return kHostNoErr;
}
