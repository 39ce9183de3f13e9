#ifndef TESSARION_PARAMS_ACQUIRE_PARAMETERS_H
#define TESSARION_PARAMS_ACQUIRE_PARAMETERS_H

#include "host/host.h"

/* Makes sure the filter has its record and runs the parameter dialog over
 * it: 0 when the user accepts, STOP when not, or an allocation error. */
HostErr acquire_parameters(HostFilterMessage* message);

#endif
