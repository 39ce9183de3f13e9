#ifndef TESSARION_MARKS_REGISTRATION_COLOR_H
#define TESSARION_MARKS_REGISTRATION_COLOR_H

#include "host/host.h"

/* The color of the swatch at index 1 of the current document's swatch list
 * (the host's "[Registration]"), read afresh.  Answers the host's code and
 * shows nothing; callers show their own message. */
HostErr get_registration_color(HostColor* color);

/* The same for a routine about to draw with it: on failure shows "Problem
 * with the [Registration] Swatch.  Please check that it's defined." and
 * answers the host's code; the routine then draws nothing more. */
HostErr fetch_registration_color(HostColor* color);

/* White: the four-color kind with every component 0. */
HostColor white_color(void);

#endif
