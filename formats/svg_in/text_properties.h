// The text properties of CSS a label's text uses: font-family,
// font-weight, font-style, font-stretch, the font shorthand,
// letter-spacing, word-spacing and baseline-shift, read into a Style.
#pragma once

#include <string_view>

#include "formats/svg_in/style.h"

namespace formats::svg {

// Sets the property when name is one of them; false for any other name.  A
// value that cannot be read leaves the style as it was.
bool set_text_property(Style& style, std::string_view name, std::string_view value);

} // namespace formats::svg
