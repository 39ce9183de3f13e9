#ifndef TESSARION_ENGINE_DISTORTION_H
#define TESSARION_ENGINE_DISTORTION_H

#include "host/host.h"

/* Scales every unlocked object of the document in v by factor about the
 * line v = base.  A factor that is not a positive finite number changes
 * nothing. */
void apply_distortion(HostReal factor, HostReal base);

#endif
