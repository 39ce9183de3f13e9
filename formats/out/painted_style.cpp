#include "formats/out/painted_style.h"

namespace formats {

namespace {

Paint paint_of(const simhost::Document& document, bool painted, const HostColor& color, const ColorManagement* managed)
{
    Paint paint;
    paint.painted = painted;
    if (painted) paint.ink = ink_of(document, color, managed);
    return paint;
}

} // namespace

PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style,
                           const ColorManagement* managed)
{
    PaintedStyle painted;
    painted.style = style;
    painted.fill = paint_of(document, style.fill_paint != 0, style.fill.color, managed);
    painted.stroke = paint_of(document, style.stroke_paint != 0 && style.stroke.width > 0, style.stroke.color, managed);
    return painted;
}

} // namespace formats
