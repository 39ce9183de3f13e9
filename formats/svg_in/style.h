// The painting properties of an element as SVG computes them: presentation
// attributes, then the rules of the file's style sheets, then the style
// attribute, over what the parent passes down.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/color_value.h"
#include "formats/svg_in/length.h"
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
    double fill_opacity = 1, stroke_opacity = 1;             // 0..1
    bool overprint_fill = false, overprint_stroke = false;   // tessarion:overprint
    LengthBasis basis;                                       // what rem, vw and percentages refer to
    std::string marker_start, marker_mid, marker_end;        // url(#…) as written; empty: none
    // What context-fill and context-stroke paint with: inside a marker, the
    // paints of the shape it marks; none elsewhere.
    PaintValue context_fill, context_stroke;
    std::string font_family = "sans-serif";                  // as written (text_properties.h)
    int font_weight = 400;
    simhost::FontStyle font_style = simhost::FontStyle::normal;
    double font_stretch = 100;                               // percent
    double letter_spacing = 0, word_spacing = 0;             // px
    // dominant-baseline: which line of the font stands on the text's
    // baseline (text_properties.h).
    enum class Baseline { alphabetic, middle, hanging, mathematical, top, bottom };
    Baseline dominant_baseline = Baseline::alphabetic;
    // paint-order: the order the fill (f), the stroke (s) and the markers
    // (m) are painted in, first to last.
    std::string paint_order = "fsm";
    bool vertical_writing = false;                           // writing-mode: a vertical one

    // Not inherited.
    bool display_none = false;
    double baseline_shift = 0;                               // px, upward
    std::string clip_path;                                   // the clip-path value as written
    std::string mask;                                        // the mask value as written
    bool mask_alpha = false;                                 // mask-type, on a mask: alpha, not luminance
    std::string filter;                                      // the filter value as written; empty for none
    std::string blend_mode;                                  // mix-blend-mode; empty for normal
    std::string stop_color, solid_color;                     // gradient stops and solid colors
    double opacity = 1, stop_opacity = 1;                    // 0..1
    std::optional<Affine> transform;                         // the CSS transform property
    std::optional<Point> transform_origin;                   // user units; none: 0 0
    std::optional<bool> overflow_visible;                    // when the overflow property is given

    // The style an element starts from: the inherited part of the parent's.
    Style inherited() const;
    // Sets one property from its text; a value that cannot be read is
    // ignored, as CSS ignores it.  An unknown name is ignored.
    void set(std::string_view name, std::string_view value);

    // The CSS-wide keywords: name as from has it (inherit: from is the
    // parent; initial: a fresh style), for the properties this style holds.
    void take(std::string_view name, const Style& from);
    static bool is_inherited(std::string_view name);

    // The paints as the element uses them: currentColor is the color of the
    // element painted, not of the one that declared the paint.
    PaintValue used_fill() const { return used(fill); }
    PaintValue used_stroke() const { return used(stroke); }

private:
    PaintValue used(const PaintValue& paint) const;
};

// The presentation attributes that are properties.
bool is_presentation_attribute(std::string_view name);

} // namespace formats::svg
