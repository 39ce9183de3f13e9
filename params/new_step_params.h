#ifndef TESSARION_PARAMS_NEW_STEP_PARAMS_H
#define TESSARION_PARAMS_NEW_STEP_PARAMS_H

#include "host/host.h"

/* Makes the filter's record in a new handle at *parameters, filled from the
 * host preferences; fields without a default keep their starting values
 * (params/starting_values.h).  Answers the
 * host's allocation error, or !MEM when the host gives no handle. */
HostErr new_step_params(HostHandle* parameters);

#endif
