/*
 * Decides for the fill and the stroke separately: the paint must show, and then either the style's
 * flag or the black rule is enough.
 */
#include "formats/out/overprint.h"

namespace formats {

bool is_solid_black(const Ink& ink)
{
    // Compared exactly, so black at 0.99 does not count.
    return ink.kind == Ink::Kind::Process && ink.cmyk.cyan == 0 && ink.cmyk.magenta == 0 && ink.cmyk.yellow == 0 &&
           ink.cmyk.black == 1;
}

Overprint overprint_of(const PaintedStyle& paint, const OverprintRule& rule)
{
    auto one = [&](const Paint& p, HostBool flag) {
        return p.shows() && (flag != 0 || (rule.black && is_solid_black(p.ink)));
    };
    return {one(paint.fill, paint.style.fill.overprint), one(paint.stroke, paint.style.stroke.overprint)};
}

} // namespace formats
