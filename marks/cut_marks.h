/* Cut marks: short ticks in the registration color outside the stepped
 * layout, where the printed web is cut.  Side ticks are horizontal, CW long,
 * their near end CO outside the layout's left or right edge; ticks below and
 * above are vertical, the same length, CO outside its bottom or top edge.
 * All are stroked at CT. */
#ifndef TESSARION_MARKS_CUT_MARKS_H
#define TESSARION_MARKS_CUT_MARKS_H

#include "host/host.h"

/* The position of the centered ticks (the record's "Centered" entry). */
enum { kCutMarksCentered = 1 };

/* Centered ticks for position kCutMarksCentered, ticks at the edges of
 * every copy for any other position.  nV rows of height H with row gap gV,
 * nH columns of width D with column gap gH. */
void draw_cut_marks(int32_t nV, HostReal gV, HostReal H, int32_t nH, HostReal gH, HostReal D, HostReal top,
                    HostReal left, HostReal bottom, HostReal right, HostReal CW, HostReal CT, HostReal CO,
                    int32_t position);

/* Six side ticks, left and right: half a row gap below the layout, half a
 * row gap above it, and halfway between its bottom and top. */
void draw_cut_marks_centered(HostReal gV, HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal CW,
                             HostReal CT, HostReal CO);

/* A pair of side ticks at the bottom and at the top of every row, and a tick
 * below and above the layout at the left and at the right of every column:
 * 4 nV + 4 nH ticks, coinciding ones included. */
void draw_cut_marks_edges(int32_t nV, HostReal gV, HostReal H, int32_t nH, HostReal gH, HostReal D, HostReal top,
                          HostReal left, HostReal bottom, HostReal right, HostReal CW, HostReal CT, HostReal CO);

#endif
