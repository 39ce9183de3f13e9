/* Bearer bars: strips in the registration color along two opposite edges of
 * the stepped layout.  Side bars (Block and Tractor) stand offset from the
 * layout's left and right edges and run past its top and bottom by extend;
 * horizontal bars stand above and below it. */
#ifndef TESSARION_MARKS_BEARER_BARS_H
#define TESSARION_MARKS_BEARER_BARS_H

#include "host/host.h"

/* Block bars when block is set, else Tractor bars with chevrons stroked at
 * weight. */
void draw_bearer_bars(HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal width, HostReal offset,
                      HostReal extend, HostReal weight, HostBool block);

/* The two side bar rectangles.  With no groups each is a filled, unstroked
 * path above all art; given two groups, each becomes the top member of its
 * group as the group's clipping outline, neither filled nor stroked. */
void draw_block_bearer_bars(HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal width,
                            HostReal offset, HostReal extend, HostArtRef left_group, HostArtRef right_group);

/* The two side bars as columns of chevrons every 4.5 points from the top
 * down, each side a group clipped to its bar's rectangle. */
void draw_tractor_bearer_bars(HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal width,
                              HostReal offset, HostReal extend, HostReal weight);

/* Rotates *point about the centre by angle radians (counterclockwise),
 * through the host's matrices. */
void rotate_point(HostReal angle, HostReal centre_h, HostReal centre_v, HostPoint* point);

/* One filled, unstroked rectangle above all art between the four edges. */
void draw_horizontal_bearer_bar(HostReal top, HostReal left, HostReal bottom, HostReal right);

#endif
