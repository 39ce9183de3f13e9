#include "formats/svg_in/art_elements.h"

#include <unordered_set>

namespace formats::svg {

bool makes_no_art(std::string_view name)
{
    static const std::unordered_set<std::string_view> names = {
        "defs", "clipPath", "mask", "symbol", "linearGradient", "radialGradient", "pattern", "marker",
        "style", "title", "desc", "metadata", "filter", "solidColor", "solidcolor", "font", "font-face",
        "script", "cursor", "view", "animate", "set", "animateTransform", "animateMotion", "foreignObject"};
    return names.contains(name);
}

} // namespace formats::svg
