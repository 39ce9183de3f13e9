// The transform attribute: matrix, translate, scale, rotate, skewX, skewY,
// applied left to right as SVG composes them.
#pragma once

#include <string>
#include <string_view>

#include "formats/svg_in/affine.h"

namespace formats::svg {

// False with the reason in error on a syntax error.
bool parse_transform(std::string_view text, Affine& result, std::string& error);

} // namespace formats::svg
