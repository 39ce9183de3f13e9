/* Registration marks: small targets in the registration color on or beside
 * the bearer bars, sized by the bar width. */
#ifndef TESSARION_MARKS_REGISTRATION_MARKS_H
#define TESSARION_MARKS_REGISTRATION_MARKS_H

#include "host/host.h"

/* One side mark at position v along a side bar whose inner edge is at h:
 * direction -1 for the left side, +1 for the right, so that h + direction *
 * size is the bar's outer edge.  Inset when inset is set, else Offset. */
void draw_reg_mark(HostReal size, HostReal h, HostReal v, HostReal weight, HostReal direction, HostBool inset);

/* A target inside the bar, centred on (h + direction * size / 2, v): a white
 * square of side 0.82 size knocked out of the bar, a circle of diameter
 * 0.62 size and a cross of two lines of length size, stacked in that order
 * on top of all art. */
void draw_reg_mark_inset(HostReal size, HostReal h, HostReal v, HostReal weight, HostReal direction);

/* A target outside the bar: a stub of length size running outward from the
 * bar's outer edge, ending in a cross bar of length size centred on v. */
void draw_reg_mark_offset(HostReal size, HostReal h, HostReal v, HostReal weight, HostReal direction);

/* The inset target centred on (h, v), for the horizontal bars. */
void draw_reg_mark_centered(HostReal size, HostReal h, HostReal v, HostReal weight);

#endif
