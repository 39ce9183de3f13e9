/*
 * Turns a computed style into the host's path style, resolving fill and stroke through the paint
 * servers and scaling stroke lengths by line_scale.
 */
#include "formats/svg_in/host_path_style.h"

#include <algorithm>
#include <cstddef>

#include "simhost/document/document.h"

namespace formats::svg {

HostPathStyle host_path_style(const Style& style, double line_scale, PaintServers& paints,
                              const PaintServers::ArtFrame* frame)
{
    HostPathStyle out = simhost::blank_path_style();
    // Placing a gradient takes the art's box and user space, so use_on is called only when there
    // is a frame.
    auto use = [&](const PaintValue& paint, HostColor& color) {
        return frame ? paints.use_on(paint, *frame, color) : paints.use(paint, color);
    };
    out.fill_paint = use(style.used_fill(), out.fill.color);
    // A zero width stops here, before the stroke's paint is resolved or its color noted as used.
    out.stroke_paint = style.stroke_width > 0 && use(style.used_stroke(), out.stroke.color);
    out.stroke.width = static_cast<HostReal>(style.stroke_width * line_scale);
    // Dashes past the host's limit are dropped.
    const std::size_t dashes = std::min<std::size_t>(style.dashes.size(), kHostMaxDashes);
    out.stroke.dash.count = static_cast<int32_t>(dashes);
    for (std::size_t i = 0; i < dashes; ++i)
        out.stroke.dash.array[i] = static_cast<HostReal>(style.dashes[i] * line_scale);
    out.stroke.dash.offset = dashes ? static_cast<HostReal>(style.dash_offset * line_scale) : 0;
    out.stroke.cap = style.cap;
    out.stroke.join = style.join;
    // A ratio to the stroke width, so it is not scaled.
    out.stroke.miter_limit = static_cast<HostReal>(style.miter_limit);
    out.even_odd = style.even_odd;
    out.fill.overprint = style.overprint_fill;
    out.stroke.overprint = style.overprint_stroke;
    return out;
}

} // namespace formats::svg
