/*
 * Turns the text of one property at a time into the fields of a Style, the painting values an
 * element ends up with. The cascade starts a child from inherited(), then calls set() in rising
 * order of priority, so a later readable value replaces an earlier one. A paint, length or number
 * that cannot be read leaves its field as it was, which lets the weaker declaration stand.
 * currentColor is stored unresolved and gets its color only when used() is asked for the paint.
 * is_presentation_attribute() decides which plain XML attributes reach set() at all.
 */
#include "formats/svg_in/style.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "formats/svg_in/css_transform.h"
#include "formats/svg_in/length.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/text_properties.h"
#include "formats/svg_in/white_space.h"

namespace formats::svg {

namespace {

// Fills dashes only once the whole list has been read. On false the caller's list is untouched,
// and set() relies on this, since it does not look at the result.
bool parse_dashes(std::string_view text, double font_size, const LengthBasis& basis, std::vector<double>& dashes)
{
    if (trim(text) == "none") {
        dashes.clear();
        return true;
    }
    std::vector<double> values;
    NumberScanner in(text);
    in.skip_spaces();
    while (!in.at_end()) {
        double v = 0;
        // One negative or unreadable entry refuses the whole list, not just that entry.
        if (!in.number(v) || v < 0) return false;
        // A unit after the number.
        std::string unit;
        while (!in.at_end() && (std::isalpha(static_cast<unsigned char>(in.peek())) || in.peek() == '%')) {
            unit += in.peek();
            in.advance();
        }
        // The number is put back together with its unit so that parse_length alone decides which
        // units exist. An unknown unit therefore fails here and refuses the list.
        auto length = parse_length(std::to_string(v) + unit);
        if (!length) return false;
        // Percentages of a dash refer to the viewport's diagonal, as they do for stroke-width and
        // stroke-dashoffset.
        values.push_back(to_px(*length, font_size, basis.viewport_diagonal, basis));
        in.skip_separators();
    }
    // An odd list is repeated to make it even; all zeros is solid.
    if (values.size() % 2) values.insert(values.end(), values.begin(), values.end());
    // An empty list is what stroke_outline() takes as solid. Zeros left in place would go to
    // dashed(), which returns no dashes for a period of 0, and the stroke would vanish. A text
    // with no numbers also ends up here as an empty list.
    if (std::all_of(values.begin(), values.end(), [](double v) { return v == 0; })) values.clear();
    dashes = std::move(values);
    return true;
}

// An opacity: a number or a percentage, clamped to 0..1.
std::optional<double> parse_alpha(std::string_view text)
{
    NumberScanner in(text);
    double v = 0;
    if (!in.number(v)) return std::nullopt;
    // The division comes before the clamp, so 50% gives 0.5 and 150% gives 1.5, then 1.
    if (in.peek() == '%') {
        v /= 100;
        in.advance();
    }
    // Anything after the number or its percent sign makes the value unreadable, so "0.5px" does
    // not pass as 0.5.
    if (!in.at_end()) return std::nullopt;
    return std::clamp(v, 0.0, 1.0);
}

// normal, or up to three of fill, stroke and markers, each once; those not
// named follow in their normal order.  Nothing for a value CSS ignores.
std::optional<std::string> parse_paint_order(std::string_view value)
{
    if (value == "normal") return "fsm";
    std::string order;
    std::size_t at = 0;
    while (at < value.size()) {
        // The last word has no space after it, so npos is cut down to the text's length.
        const std::size_t end = std::min(value.find_first_of(" \t\r\n", at), value.size());
        const std::string_view word = value.substr(at, end - at);
        at = value.find_first_not_of(" \t\r\n", end);
        if (at == std::string_view::npos) at = value.size();
        const char layer = word == "fill" ? 'f' : word == "stroke" ? 's' : word == "markers" ? 'm' : 0;
        // A word that is unknown or named twice voids the whole value, and the caller keeps the
        // order it had.
        if (!layer || order.find(layer) != std::string::npos) return std::nullopt;
        order += layer;
    }
    if (order.empty()) return std::nullopt;
    // Adds the layers not named, so the result has each of the three letters once: "stroke" gives
    // "s" and then "sfm", and "markers fill" gives "mfs".
    for (char layer : std::string("fsm"))
        if (order.find(layer) == std::string::npos) order += layer;
    return order;
}

} // namespace

// Copies everything and then resets what a child must not receive. A field added to Style is thus
// inherited unless it is reset here too.
Style Style::inherited() const
{
    Style s = *this;
    s.display_none = false;
    s.baseline_shift = 0;
    s.clip_path.clear();
    s.mask.clear();
    s.mask_alpha = false;
    s.filter.clear();
    s.blend_mode.clear();
    s.stop_color.clear();
    s.solid_color.clear();
    s.opacity = 1;
    s.stop_opacity = 1;
    s.transform.reset();
    s.transform_origin.reset();
    s.overflow_visible.reset();
    return s;
}

// Names and keywords are matched exactly, case included. The trimmed value is only a view into the
// caller's text, so whatever is kept as text is copied into a string.
void Style::set(std::string_view name, std::string_view raw)
{
    const std::string_view value = trim(raw);
    if (value == "inherit") return; // the inherited value is already there
    if (set_text_property(*this, name, value)) return;
    if (name == "fill" || name == "stroke") {
        PaintValue& target = name == "fill" ? fill : stroke;
        // The keyword is replaced at once by the paint the style holds for it, so context_fill and
        // context_stroke must be set before declarations that name them are applied.
        if (value == "context-fill") target = context_fill;
        else if (value == "context-stroke") target = context_stroke;
        // currentColor stays a keyword until the paint is used.
        else if (auto paint = parse_paint(value)) target = *paint;
    } else if (name == "color") {
        if (auto c = parse_color(value)) color = *c;
    } else if (name == "stroke-width") {
        auto length = parse_length(value);
        // Zero is accepted and draws no stroke; a negative width is ignored.
        if (length && length->value >= 0) stroke_width = to_px(*length, font_size, basis.viewport_diagonal, basis);
    } else if (name == "stroke-dasharray") {
        parse_dashes(value, font_size, basis, dashes);
    } else if (name == "stroke-dashoffset") {
        // A negative offset is kept, as dashed() wraps it into the pattern: -2 over dashes of 5
        // and 3 becomes 6, which is 1 unit into the gap.
        if (auto length = parse_length(value)) dash_offset = to_px(*length, font_size, basis.viewport_diagonal, basis);
    } else if (name == "stroke-linecap") {
        // Stroker tests these numbers directly, in dot() and cap() for caps and in turn() for
        // joins, so the codes must change together.
        if (value == "butt") cap = 0;
        else if (value == "round") cap = 1;
        else if (value == "square") cap = 2;
    } else if (name == "stroke-linejoin") {
        // miter-clip and arcs are drawn as a plain miter.
        if (value == "miter" || value == "miter-clip" || value == "arcs") join = 0;
        else if (value == "round") join = 1;
        else if (value == "bevel") join = 2;
    } else if (name == "stroke-miterlimit") {
        // parse_length serves to read a bare number, so a unit is refused. The ratio that turn()
        // compares with the limit, 1 / sin_half, does not fall below 1, hence the lower bound.
        if (auto length = parse_length(value); length && length->unit == Unit::None && length->value >= 1)
            miter_limit = length->value;
    } else if (name == "fill-rule") {
        if (value == "evenodd") even_odd = true;
        else if (value == "nonzero") even_odd = false;
    } else if (name == "clip-rule") {
        if (value == "evenodd") clip_even_odd = true;
        else if (value == "nonzero") clip_even_odd = false;
    } else if (name == "visibility") {
        if (value == "hidden" || value == "collapse") visible = false;
        else if (value == "visible") visible = true;
    } else if (name == "display") {
        display_none = value == "none";
    } else if (name == "font-size") {
        auto length = parse_length(value);
        if (length && length->value > 0) {
            const double parent = font_size;
            // Percentages are worked out here, 150% of 16 giving 24, so to_px needs no reference
            // length for them and gets 0.
            font_size = length->unit == Unit::Percent ? parent * length->value / 100 : to_px(*length, parent, 0, basis);
        }
    } else if (name == "text-anchor") {
        if (value == "start") text_anchor = 0;
        else if (value == "middle") text_anchor = 1;
        else if (value == "end") text_anchor = 2;
    } else if (name == "clip-path") {
        // Kept unparsed, the word none included, whereas filter and mix-blend-mode below store
        // their neutral keyword as an empty string.
        clip_path = std::string(value);
    } else if (name == "mask") {
        mask = std::string(value);
    } else if (name == "mask-type") {
        if (value == "alpha") mask_alpha = true;
        else if (value == "luminance") mask_alpha = false;
    } else if (name == "filter") {
        filter = value == "none" ? std::string() : std::string(value);
    } else if (name == "mix-blend-mode") {
        blend_mode = value == "normal" ? std::string() : std::string(value);
    } else if (name == "stop-color") {
        stop_color = std::string(value);
    } else if (name == "solid-color") {
        solid_color = std::string(value);
    } else if (name == "opacity" || name == "fill-opacity" || name == "stroke-opacity" || name == "stop-opacity") {
        if (auto alpha = parse_alpha(value)) {
            if (name == "opacity") opacity = *alpha;
            else if (name == "fill-opacity") fill_opacity = *alpha;
            else if (name == "stroke-opacity") stroke_opacity = *alpha;
            else stop_opacity = *alpha;
        }
    } else if (name == "marker-start" || name == "marker-mid" || name == "marker-end" || name == "marker") {
        // The marker shorthand sets all three positions, replacing any marker set before it; a
        // later marker-start, marker-mid or marker-end changes just its own.
        const std::string marker = value == "none" ? std::string() : std::string(value);
        if (name == "marker-start" || name == "marker") marker_start = marker;
        if (name == "marker-mid" || name == "marker") marker_mid = marker;
        if (name == "marker-end" || name == "marker") marker_end = marker;
    } else if (name == "overflow") {
        // auto shows what overflows too, as SVG 1.1 reads it.
        if (value == "visible" || value == "auto") overflow_visible = true;
        else if (value == "hidden" || value == "scroll" || value == "clip") overflow_visible = false;
    } else if (name == "paint-order") {
        if (auto order = parse_paint_order(value)) paint_order = *order;
    } else if (name == "writing-mode") {
        // Short names such as tb and lr count the same as the longer ones. Only vertical or not is
        // kept, so the direction in which lines follow each other is lost.
        static constexpr std::string_view vertical[] = {"tb", "tb-rl", "tb-lr", "vertical-rl", "vertical-lr",
                                                        "sideways-rl", "sideways-lr"};
        static constexpr std::string_view horizontal[] = {"lr", "lr-tb", "rl", "rl-tb", "horizontal-tb"};
        if (std::find(std::begin(vertical), std::end(vertical), value) != std::end(vertical)) vertical_writing = true;
        else if (std::find(std::begin(horizontal), std::end(horizontal), value) != std::end(horizontal))
            vertical_writing = false;
    } else if (name == "transform-origin") {
        if (auto origin = parse_transform_origin(value, font_size, basis)) transform_origin = *origin;
    } else if (name == "transform") {
        if (auto m = parse_css_transform(value)) transform = *m;
    }
}

// Works on a copy, so the stored paint keeps its keyword and a child that inherits it resolves it
// against its own color.
PaintValue Style::used(const PaintValue& paint) const
{
    if (paint.kind != PaintValue::Kind::CurrentColor) return paint;
    PaintValue out = paint;
    out.kind = PaintValue::Kind::Color;
    out.color = color;
    return out;
}

// Names absent from this list, such as transform, mix-blend-mode and the marker shorthand, take
// effect through set() only from a style sheet or style attribute; the cascade skips them as plain
// attributes.
bool is_presentation_attribute(std::string_view name)
{
    static constexpr std::string_view names[] = {
        "fill", "stroke", "color", "stroke-width", "stroke-dasharray", "stroke-dashoffset", "stroke-linecap",
        "stroke-linejoin", "stroke-miterlimit", "fill-rule", "clip-rule", "visibility", "display", "font-size",
        "text-anchor", "font-family", "font-weight", "font-style", "font-stretch", "font", "letter-spacing",
        "word-spacing", "baseline-shift", "dominant-baseline", "alignment-baseline", "clip-path", "mask", "mask-type",
        "filter", "stop-color", "solid-color", "overflow", "marker-start", "marker-mid", "marker-end",
        "transform-origin", "opacity", "fill-opacity", "stroke-opacity", "stop-opacity", "paint-order",
        "writing-mode"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace formats::svg
