/* Running lines and shadows: continuous lines along the long sides of the
 * layout, registration-colored or white. */
#ifndef TESSARION_MARKS_RUNNING_LINES_H
#define TESSARION_MARKS_RUNNING_LINES_H

#include "host/host.h"

/* The side lines of the ordinary layouts, each running in v from top +
 * extend down to bottom - extend, half a bar width plus its own offset
 * outside the layout's left and right edges: the shadows first (when on),
 * then the running lines (when on), so the lines lie above the shadows. */
void draw_running_lines_and_shadows(HostReal running_lines_extend, HostReal top, HostReal left, HostReal bottom,
                                    HostReal right, HostReal bar_width, HostReal running_lines_offset,
                                    HostBool running_lines_on, HostReal running_lines_weight, HostBool shadows_on,
                                    HostReal shadow_width, HostReal shadow_offset, HostReal shadow_extend);

/* One white line from start to end, weight wide, above all art. */
void draw_shadow_line(HostReal start_h, HostReal start_v, HostReal end_h, HostReal end_v, HostReal weight);

/* One registration-colored line from start to end, weight wide, above all
 * art. */
void draw_running_line(HostReal start_h, HostReal start_v, HostReal end_h, HostReal end_v, HostReal weight);

#endif
