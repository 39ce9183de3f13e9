/*
 * Draws straight two-point lines and places pairs of them outside the left and right edges of a
 * layout. The two public line functions differ just in the white flag they hand to the shared
 * helper, which passes the points on to draw_object. The layout function works out the positions
 * of each pair and calls them.
 */
#include "marks/running_lines.h"

#include "marks/mark_primitive.h"

static void draw_line(HostReal start_h, HostReal start_v, HostReal end_h, HostReal end_v, HostReal weight,
                      HostBool white)
{
    // Just the two anchors are set; whatever else a segment holds stays zero.
    HostPathSegment ends[2] = {};
    ends[0].p = {start_h, start_v};
    ends[1].p = {end_h, end_v};
    HostArtRef line = nullptr;
    draw_object(ends, 2, weight, nullptr, &line, white);
}

void draw_shadow_line(HostReal start_h, HostReal start_v, HostReal end_h, HostReal end_v, HostReal weight)
{
    draw_line(start_h, start_v, end_h, end_v, weight, true);
}

void draw_running_line(HostReal start_h, HostReal start_v, HostReal end_h, HostReal end_v, HostReal weight)
{
    draw_line(start_h, start_v, end_h, end_v, weight, false);
}

void draw_running_lines_and_shadows(HostReal running_lines_extend, HostReal top, HostReal left, HostReal bottom,
                                    HostReal right, HostReal bar_width, HostReal running_lines_offset,
                                    HostBool running_lines_on, HostReal running_lines_weight, HostBool shadows_on,
                                    HostReal shadow_width, HostReal shadow_offset, HostReal shadow_extend)
{
    const HostReal half_bar = bar_width / 2;
    if (shadows_on) {
        // A positive extend lengthens both ends when v grows upward: top 700, bottom 100 and
        // extend 10 give a line from 710 to 90.
        const HostReal upper = top + shadow_extend, lower = bottom - shadow_extend;
        // With left 100, right 500, bar width 20 and offset 5, the lines stand at 85 and 515.
        const HostReal left_h = left - half_bar - shadow_offset, right_h = right + half_bar + shadow_offset;
        draw_shadow_line(left_h, upper, left_h, lower, shadow_width);
        draw_shadow_line(right_h, upper, right_h, lower, shadow_width);
    }
    if (running_lines_on) {
        const HostReal upper = top + running_lines_extend, lower = bottom - running_lines_extend;
        const HostReal left_h = left - half_bar - running_lines_offset;
        const HostReal right_h = right + half_bar + running_lines_offset;
        draw_running_line(left_h, upper, left_h, lower, running_lines_weight);
        draw_running_line(right_h, upper, right_h, lower, running_lines_weight);
    }
}
