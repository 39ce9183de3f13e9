// The painting properties of an element as SVG computes them: presentation
// attributes, then the rules of the file's style sheets, then the style
// attribute, over what the parent passes down.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/svg_in/color_value.h"
#include "simhost/document/font_request.h"

namespace formats::svg {

struct Style {
    // Inherited.
    PaintValue fill{PaintValue::Kind::Color, {}, false, {}}; // black
    PaintValue stroke;                                       // none
    ColorValue color;                                        // currentColor
    double stroke_width = 1;                                 // user units of the element
    std::vector<double> dashes;                              // empty: solid
    double dash_offset = 0;
    int cap = 0, join = 0;                                   // the host's codes
    double miter_limit = 4;
    bool even_odd = false;
    bool clip_even_odd = false;
    bool visible = true;
    double font_size = 16;                                   // px
    int text_anchor = 0;                                     // 0 start, 1 middle, 2 end
    std::string font_family = "sans-serif";                  // as written (text_properties.h)
    int font_weight = 400;
    simhost::FontStyle font_style = simhost::FontStyle::normal;
    double font_stretch = 100;                               // percent
    double letter_spacing = 0, word_spacing = 0;             // px
    // dominant-baseline: which line of the font stands on the text's
    // baseline (text_properties.h).
    enum class Baseline { alphabetic, middle, hanging, mathematical, top, bottom };
    Baseline dominant_baseline = Baseline::alphabetic;

    // Not inherited.
    bool display_none = false;
    double baseline_shift = 0;                               // px, upward
    std::string clip_path;                                   // the clip-path value as written
    std::string filter;                                      // the filter value as written; empty for none
    std::string blend_mode;                                  // mix-blend-mode; empty for normal
    std::string stop_color, solid_color;                     // gradient stops and solid colors

    // The style an element starts from: the inherited part of the parent's.
    Style inherited() const;
    // Sets one property from its text; a value that cannot be read is
    // ignored, as CSS ignores it.  An unknown name is ignored.
    void set(std::string_view name, std::string_view value);
};

// "name: value; ..." pairs of a style attribute or a rule's body.
std::vector<std::pair<std::string, std::string>> parse_declarations(std::string_view text);

// The presentation attributes that are properties.
bool is_presentation_attribute(std::string_view name);

} // namespace formats::svg
