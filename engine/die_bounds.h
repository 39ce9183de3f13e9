#ifndef TESSARION_ENGINE_DIE_BOUNDS_H
#define TESSARION_ENGINE_DIE_BOUNDS_H

#include "host/host.h"

/* The die: the first selected object that is not a group, measured with
 * bounds option 4 when include_die is set and 2 when not.  Shows its own
 * message when the selection holds no die. */
HostErr find_die_bounds(HostRect* die, int32_t include_die);

/* The union of the visible bounds of every selected object that is not a
 * group; the rectangle is left as it is when there is none. */
HostErr findartbounds(HostRect* art);

#endif
