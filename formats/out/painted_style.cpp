#include "formats/out/painted_style.h"

namespace formats {

namespace {

Paint paint_of(const simhost::Document& document, bool painted, const HostColor& color)
{
    Paint paint;
    paint.painted = painted;
    if (painted) paint.ink = ink_of(document, color);
    return paint;
}

} // namespace

PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style)
{
    PaintedStyle painted;
    painted.style = style;
    painted.fill = paint_of(document, style.fill_paint != 0, style.fill.color);
    painted.stroke = paint_of(document, style.stroke_paint != 0 && style.stroke.width > 0, style.stroke.color);
    return painted;
}

} // namespace formats
