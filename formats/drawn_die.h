// A die the file does not hold: a rectangle of the page, or one round all
// the art, drawn into the document as a person would draw it before they
// run the plug-in (a new layer of its own, a rectangle that paints
// nothing, selected).  Most files carry no die; this is how they are plated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/svg_reader.h"

namespace formats {

enum class DieArea {
    page,    // the page's size
    drawing, // the visible bounds of all the art that prints
};

// The area --die names with "page" or "drawing"; nothing for another name.
std::optional<DieArea> die_area_named(std::string_view name);

// The name of the layer the drawn die lies on.
inline constexpr const char* kDrawnDieLayer = "Die";

// Adds the die's layer on top of the others (it becomes the current layer,
// as a new layer does) and the rectangle on it; answers the rectangle,
// which the command selects as it selects any die.  Throws FormatError when there is no area to draw it round
// (no art prints, or the page has no size) or the document is full.
simhost::Art& draw_die(LabelFile& file, DieArea area);

} // namespace formats
