// Which paints overprint: the fill or stroke whose style says so, and with
// the prepress rule for black (--overprint-black) every fill or stroke
// painted in 100 % process black alone, so that fine black lines and text
// never leave a gap in the colors under them when the plates shift.
#pragma once

#include "formats/out/painted_style.h"

namespace formats {

struct OverprintRule {
    bool black = false; // 100 % black alone overprints, whatever the style says
};

// Process CMYK 0 0 0 1 (gray 100 % too): the black plate and nothing else.
bool is_solid_black(const Ink& ink);

struct Overprint {
    bool fill = false, stroke = false;
    bool any() const { return fill || stroke; }
    bool operator==(const Overprint&) const = default;
};

// For the paints that show.
Overprint overprint_of(const PaintedStyle& paint, const OverprintRule& rule);

} // namespace formats
