// inherit, initial and unset: a property taken whole from another style.
#include <algorithm>
#include <iterator>

#include "formats/svg_in/style.h"

namespace formats::svg {

// Tells whether a property passes from parent to child by itself, by looking its exact name up in
// a fixed list. In CSS that decides what unset means: the parent's value for a listed name, the
// initial one for the others.
bool Style::is_inherited(std::string_view name)
{
    // Each name here also has a branch in take(); a name added to one and not the other makes the
    // two disagree.
    static constexpr std::string_view names[] = {
        "fill", "stroke", "color", "stroke-width", "stroke-dasharray", "stroke-dashoffset", "stroke-linecap",
        "stroke-linejoin", "stroke-miterlimit", "fill-rule", "clip-rule", "visibility", "font-size", "text-anchor",
        "marker-start", "marker-mid", "marker-end", "marker", "paint-order", "writing-mode"};
    // The comparison is whole and case-sensitive: "fill" is found, while "Fill" and "display" run
    // to the end and give false.
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Copies the field behind one property and leaves the rest of this style alone. The caller picks
// the source by what it passes as from; a name without a branch changes nothing and is not
// reported.
void Style::take(std::string_view name, const Style& from)
{
    if (name == "fill") fill = from.fill;
    else if (name == "stroke") stroke = from.stroke;
    else if (name == "color") color = from.color;
    else if (name == "stroke-width") stroke_width = from.stroke_width;
    else if (name == "stroke-dasharray") dashes = from.dashes;
    else if (name == "stroke-dashoffset") dash_offset = from.dash_offset;
    else if (name == "stroke-linecap") cap = from.cap;
    else if (name == "stroke-linejoin") join = from.join;
    else if (name == "stroke-miterlimit") miter_limit = from.miter_limit;
    else if (name == "fill-rule") even_odd = from.even_odd;
    else if (name == "clip-rule") clip_even_odd = from.clip_even_odd;
    else if (name == "visibility") visible = from.visible;
    else if (name == "font-size") font_size = from.font_size;
    else if (name == "text-anchor") text_anchor = from.text_anchor;
    else if (name == "display") display_none = from.display_none;
    else if (name == "clip-path") clip_path = from.clip_path;
    else if (name == "stop-color") stop_color = from.stop_color;
    else if (name == "solid-color") solid_color = from.solid_color;
    else if (name == "overflow") overflow_visible = from.overflow_visible;
    else if (name == "transform") transform = from.transform;
    else if (name == "transform-origin") transform_origin = from.transform_origin;
    else if (name == "paint-order") paint_order = from.paint_order;
    else if (name == "writing-mode") vertical_writing = from.vertical_writing;
    else if (name == "marker-start") marker_start = from.marker_start;
    else if (name == "marker-mid") marker_mid = from.marker_mid;
    else if (name == "marker-end") marker_end = from.marker_end;
    else if (name == "marker") {
        // The shorthand has no field of its own, so "marker" sets all three positions, where
        // "marker-mid" sets one.
        marker_start = from.marker_start;
        marker_mid = from.marker_mid;
        marker_end = from.marker_end;
    }
}

} // namespace formats::svg
