/*
 * Recognizes the five SVG white-space characters and cuts them from the ends of a string view
 * without copying.
 */
#include "formats/svg_in/white_space.h"

namespace formats::svg {

bool is_svg_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

// The result points into the caller's characters; text of nothing but space comes back empty.
std::string_view trim_start(std::string_view text)
{
    while (!text.empty() && is_svg_space(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trim_end(std::string_view text)
{
    while (!text.empty() && is_svg_space(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace formats::svg
