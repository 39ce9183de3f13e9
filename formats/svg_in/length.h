// Lengths with their units.  The reader works in the file's user units;
// 1 px is one user unit and 0.75 pt.
#pragma once

#include <optional>
#include <string_view>

namespace formats::svg {

enum class Unit { None, Px, Pt, Pc, Mm, Cm, In, Em, Ex, Percent };

struct Length {
    double value = 0;
    Unit unit = Unit::None;
};

// A number with an optional unit; nothing when the text is not one.
std::optional<Length> parse_length(std::string_view text);

// Points in one of the unit; em and ex take font_size (in px), percent the
// reference length (in px).
double to_px(const Length& length, double font_size_px = 16, double percent_of_px = 0);
inline double px_to_pt(double px) { return px * 0.75; }

} // namespace formats::svg
