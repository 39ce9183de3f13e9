/*
 * Copies a stroke's width, ends, corners, miter limit and dashes into a cairo context, bringing
 * out-of-range values into range first.
 */
#include "formats/out/cairo_stroke.h"

#include <algorithm>
#include <cstdint>

namespace formats {

void set_cairo_stroke(cairo_t* cr, const HostStrokeStyle& stroke)
{
    cairo_set_line_width(cr, stroke.width);
    static const cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    static const cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};
    // A cap code of 7 is read as 2, square, and a negative one as 0, butt.
    cairo_set_line_cap(cr, caps[std::clamp(stroke.cap, 0, 2)]);
    cairo_set_line_join(cr, joins[std::clamp(stroke.join, 0, 2)]);
    cairo_set_miter_limit(cr, std::max<double>(1, stroke.miter_limit));
    double dashes[kHostMaxDashes];
    const int n = std::clamp<int32_t>(stroke.dash.count, 0, kHostMaxDashes);
    for (int i = 0; i < n; ++i) dashes[i] = stroke.dash.array[i];
    // Cairo takes zero dashes as a solid line.
    cairo_set_dash(cr, dashes, n, stroke.dash.offset);
}

} // namespace formats
