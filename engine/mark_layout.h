#ifndef TESSARION_ENGINE_MARK_LAYOUT_H
#define TESSARION_ENGINE_MARK_LAYOUT_H

#include "host/host.h"

/* Every press mark around the stepped grid, for bearer bars Off, Block and
 * Tractor; always answers 0.  H and D are the die's height and width. */
HostErr place_marks(HostHandle parameters, HostReal die_left, HostReal die_top, HostReal die_right,
                    HostReal die_bottom, HostReal H, HostReal D);

/* The same for horizontal bearer bars. */
HostErr place_marks_horizontal(HostHandle parameters, HostReal die_left, HostReal die_top, HostReal die_right,
                               HostReal die_bottom, HostReal H, HostReal D);

#endif
