// White space as SVG and CSS count it (space, tab, line feed, carriage
// return, form feed), and text with it cut off.
#pragma once

#include <string_view>

namespace formats::svg {

bool is_svg_space(char c);

std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

} // namespace formats::svg
