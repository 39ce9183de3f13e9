// The CSS transform property as a style sheet or style attribute writes it:
// matrix(), translate(), translateX(), translateY(), scale(), scaleX(),
// scaleY(), rotate(), skew(), skewX(), skewY() and none, with CSS's units
// (lengths in px and the absolute units, angles in deg, rad, grad, turn;
// plain numbers as SVG writes them).  A rotation turns about the element's
// origin: SVG's transform-origin is 0 0.
#pragma once

#include <optional>
#include <string_view>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/length.h"

namespace formats::svg {

// Nothing when the text is not a transform (CSS then ignores it).
std::optional<Affine> parse_css_transform(std::string_view text);

// The transform-origin property: one or two of left, center, right, top,
// bottom, a length or a percentage (of the nearest viewport: SVG's
// view-box reference box), across then down.
std::optional<Point> parse_transform_origin(std::string_view text, double font_size, const LengthBasis& basis);

// An angle in radians: deg, rad, grad or turn; a plain number is degrees.
std::optional<double> parse_angle(std::string_view text);

} // namespace formats::svg
