/* The paint styles of the press marks.
 *
 * Each setter writes only the fields a mark owns (fill and stroke on or off,
 * both colors, the stroke width where it says, the clip flag) into a style
 * record read from the host, so that every other field keeps the host's
 * value.  Fill and stroke always get the same color. */
#ifndef TESSARION_MARKS_MARK_STYLES_H
#define TESSARION_MARKS_MARK_STYLES_H

#include "host/host.h"

/* Filled and stroked at weight: every path drawn by draw_object. */
void set_solid_style(HostPathStyle* style, const HostColor* color, HostReal weight);

/* Stroked only, at weight: ruled lines, circles, cut marks. */
void set_stroke_style(HostPathStyle* style, const HostColor* color, HostReal weight);

/* Filled only; the stroke width is left as it is: solid bearer bars. */
void set_area_style(HostPathStyle* style, const HostColor* color);

/* Filled white only: the squares knocked out of a bearer bar. */
void set_knockout_style(HostPathStyle* style);

/* Neither filled nor stroked, clipping its group: the outline of a tractor
 * bar. */
void set_clip_style(HostPathStyle* style, const HostColor* color);

#endif
