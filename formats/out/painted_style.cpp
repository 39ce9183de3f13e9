/*
 * Resolves a style's fill and stroke into paints. paint_of handles one color at a time, giving
 * either a single ink or a gradient with an ink for each stop. The overload with a transparency
 * calls the plain one and then sets both opacities, which otherwise stay at 1.
 */
#include "formats/out/painted_style.h"

namespace formats {

namespace {

Paint paint_of(const simhost::Document& document, bool painted, const HostColor& color, const ColorManagement* managed)
{
    Paint paint;
    paint.painted = painted;
    if (!painted) return paint;
    if (color.kind == kHostGradientColor) {
        const simhost::Gradient* gradient = document.gradients.find(color.c.gradient.gradient_id);
        // A gradient that is not found or has no stops leaves the paint marked painted but with
        // neither ink nor gradient, so shows() is false.
        if (!gradient || gradient->stops.empty()) return paint;
        auto placed = std::make_shared<PaintGradient>();
        // Points into the document, so the paint must not outlive the document's gradient.
        placed->gradient = gradient;
        placed->placement = color.c.gradient;
        placed->stop_inks.reserve(gradient->stops.size());
        for (const auto& stop : gradient->stops) placed->stop_inks.push_back(ink_of(document, stop.color, managed));
        paint.gradient = std::move(placed);
        return paint;
    }
    paint.ink = ink_of(document, color, managed);
    return paint;
}

} // namespace

PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style,
                           const ColorManagement* managed)
{
    PaintedStyle painted;
    painted.style = style;
    painted.fill = paint_of(document, style.fill_paint != 0, style.fill.color, managed);
    // A stroke of width 0 counts as not painted, even when the style asks for one.
    painted.stroke = paint_of(document, style.stroke_paint != 0 && style.stroke.width > 0, style.stroke.color, managed);
    return painted;
}

PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style,
                           const simhost::Transparency& transparency, const ColorManagement* managed)
{
    PaintedStyle painted = painted_style(document, style, managed);
    painted.fill.opacity = transparency.fill_opacity;
    painted.stroke.opacity = transparency.stroke_opacity;
    return painted;
}

} // namespace formats
