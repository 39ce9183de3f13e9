/*
 * Folds color alpha into the paint opacities: a fill-opacity of 0.5 on a color with alpha 0.5
 * gives 0.25.
 */
#include "formats/svg_in/transparency.h"

namespace formats::svg {

namespace {

double paint_alpha(const PaintValue& paint)
{
    if (paint.kind == PaintValue::Kind::Color || (paint.kind == PaintValue::Kind::Url && paint.has_fallback))
        return paint.color.alpha;
    // With no color to take alpha from, 1 leaves the opacity as it is.
    return 1;
}

} // namespace

simhost::Transparency transparency_of(const Style& style)
{
    simhost::Transparency t;
    t.opacity = static_cast<HostReal>(style.opacity);
    t.fill_opacity = static_cast<HostReal>(style.fill_opacity * paint_alpha(style.fill));
    t.stroke_opacity = static_cast<HostReal>(style.stroke_opacity * paint_alpha(style.stroke));
    return t;
}

} // namespace formats::svg
