#ifndef TESSARION_ENGINE_STEP_COPY_H
#define TESSARION_ENGINE_STEP_COPY_H

#include "host/host.h"

/* Moves the selection by (dx, dy) with the host's Move action, as a copy
 * when copy is set; the host leaves the copy selected.  Shows its own
 * message on failure. */
HostErr step_copy(HostReal dx, HostReal dy, int32_t copy);

#endif
