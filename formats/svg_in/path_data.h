// SVG path data (the d attribute): every command, absolute and relative,
// with implicit repeats and the smooth forms.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/svg_in/outline.h"

namespace formats::svg {

// The outlines the data draws.  On a syntax error false, with the reason
// (naming the character position) in error, and the outlines drawn up to
// the last command read whole, as SVG renders a path in error.
bool parse_path_data(std::string_view d, std::vector<Outline>& outlines, std::string& error);

} // namespace formats::svg
