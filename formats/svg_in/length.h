// Lengths with their units.  The reader works in the file's user units;
// 1 px is one user unit and 0.75 pt.
#pragma once

#include <optional>
#include <string_view>

namespace formats::svg {

enum class Unit { None, Px, Pt, Pc, Mm, Cm, Q, In, Em, Ex, Ch, Rem, Vw, Vh, Vmin, Vmax, Percent };

struct Length {
    double value = 0;
    Unit unit = Unit::None;
};

// A number with an optional unit; nothing when the text is not one.
std::optional<Length> parse_length(std::string_view text);

// What the lengths relative to the document refer to, in px: the root
// element's font size (rem), the outermost viewport (vw, vh, vmin, vmax),
// and the nearest viewport, which a percentage of a property refers to
// (stroke-width and dashes: its normalized diagonal).
struct LengthBasis {
    double root_font_size = 16;
    double root_width = 0, root_height = 0;
    double viewport_width = 0, viewport_height = 0, viewport_diagonal = 0;
    void set_viewport(double width, double height);
};

// The length in px; em, ex and ch take font_size (ex and ch as half an em,
// as CSS says when the font's own figures are not at hand), percent the
// reference length (in px), the rest basis.
double to_px(const Length& length, double font_size_px = 16, double percent_of_px = 0, const LengthBasis& basis = {});
inline double px_to_pt(double px) { return px * 0.75; }

} // namespace formats::svg
