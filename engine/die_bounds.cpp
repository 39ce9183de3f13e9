// Placeholder until the step engine is built: no die is ever found.
#include "engine/die_bounds.h"

HostErr find_die_bounds(HostRect*, int32_t) { return kHostNotImplementedErr; }
HostErr findartbounds(HostRect*) { return kHostNotImplementedErr; }
