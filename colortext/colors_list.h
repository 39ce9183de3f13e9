#ifndef TESSARION_COLORTEXT_COLORS_LIST_H
#define TESSARION_COLORTEXT_COLORS_LIST_H

#include "host/host.h"

/* The colors list beside the layout: inset (one line of names, each in its
 * own color) or offset (color chips with names).  Always answers 0. */
int32_t draw_colors_list(HostReal x, HostReal low, HostReal high, HostReal chip_width, HostReal text_size,
                         HostBool inset);
HostErr insert_colors_inset(HostReal x, HostReal v, HostReal ignored, HostReal size, int16_t vertical);
HostErr insert_colors_offset(HostReal x, HostReal low, HostReal high, HostReal width, HostReal size);

#endif
