#include "params/new_step_params.h"

#include "common/suites.h"
#include "params/starting_values.h"
#include "params/step_params.h"
#include "params/step_preferences.h"

HostErr new_step_params(HostHandle* parameters)
{
    HostErr error = sMdMemory->MdMemoryNewHandle(sizeof(StepParams), parameters);
    if (error) return error;
    if (!*parameters || !**parameters) return kHostOutOfMemoryErr;
    // Fields without a default keep their starting values, whatever the
    // block held.
    set_starting_values(STEP_PARAMS(*parameters));
    read_step_preferences(STEP_PARAMS(*parameters));
    return kHostNoErr;
}
