#include "formats/svg_in/style.h"

#include <algorithm>
#include <cctype>

#include "formats/svg_in/length.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/text_properties.h"
#include "formats/svg_in/white_space.h"

namespace formats::svg {

namespace {

bool parse_dashes(std::string_view text, double font_size, std::vector<double>& dashes)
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
        if (!in.number(v) || v < 0) return false;
        // A unit after the number.
        std::string unit;
        while (!in.at_end() && (std::isalpha(static_cast<unsigned char>(in.peek())) || in.peek() == '%')) {
            unit += in.peek();
            in.advance();
        }
        auto length = parse_length(std::to_string(v) + unit);
        if (!length) return false;
        values.push_back(to_px(*length, font_size));
        in.skip_separators();
    }
    // An odd list is repeated to make it even; all zeros is solid.
    if (values.size() % 2) values.insert(values.end(), values.begin(), values.end());
    if (std::all_of(values.begin(), values.end(), [](double v) { return v == 0; })) values.clear();
    dashes = std::move(values);
    return true;
}

} // namespace

Style Style::inherited() const
{
    Style s = *this;
    s.display_none = false;
    s.baseline_shift = 0;
    s.clip_path.clear();
    s.filter.clear();
    s.blend_mode.clear();
    s.stop_color.clear();
    s.solid_color.clear();
    return s;
}

void Style::set(std::string_view name, std::string_view raw)
{
    const std::string_view value = trim(raw);
    if (value == "inherit") return; // the inherited value is already there
    if (set_text_property(*this, name, value)) return;
    if (name == "fill" || name == "stroke") {
        auto paint = parse_paint(value);
        if (!paint) return;
        if (paint->kind == PaintValue::Kind::CurrentColor) {
            paint->kind = PaintValue::Kind::Color;
            paint->color = color;
        }
        (name == "fill" ? fill : stroke) = *paint;
    } else if (name == "color") {
        if (auto c = parse_color(value)) color = *c;
    } else if (name == "stroke-width") {
        auto length = parse_length(value);
        if (length && length->value >= 0) stroke_width = to_px(*length, font_size);
    } else if (name == "stroke-dasharray") {
        parse_dashes(value, font_size, dashes);
    } else if (name == "stroke-dashoffset") {
        if (auto length = parse_length(value)) dash_offset = to_px(*length, font_size);
    } else if (name == "stroke-linecap") {
        if (value == "butt") cap = 0;
        else if (value == "round") cap = 1;
        else if (value == "square") cap = 2;
    } else if (name == "stroke-linejoin") {
        if (value == "miter" || value == "miter-clip" || value == "arcs") join = 0;
        else if (value == "round") join = 1;
        else if (value == "bevel") join = 2;
    } else if (name == "stroke-miterlimit") {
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
            font_size = length->unit == Unit::Percent ? parent * length->value / 100 : to_px(*length, parent);
        }
    } else if (name == "text-anchor") {
        if (value == "start") text_anchor = 0;
        else if (value == "middle") text_anchor = 1;
        else if (value == "end") text_anchor = 2;
    } else if (name == "clip-path") {
        clip_path = std::string(value);
    } else if (name == "filter") {
        filter = value == "none" ? std::string() : std::string(value);
    } else if (name == "mix-blend-mode") {
        blend_mode = value == "normal" ? std::string() : std::string(value);
    } else if (name == "stop-color") {
        stop_color = std::string(value);
    } else if (name == "solid-color") {
        solid_color = std::string(value);
    }
}

std::vector<std::pair<std::string, std::string>> parse_declarations(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> out;
    // Comments out first.
    std::string clean;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
            continue;
        }
        clean += text[i];
    }
    std::string_view rest = clean;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        std::string_view decl = rest.substr(0, semi);
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        const auto colon = decl.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view name = trim(decl.substr(0, colon));
        std::string_view value = trim(decl.substr(colon + 1));
        if (const auto bang = value.find("!important"); bang != std::string_view::npos)
            value = trim(value.substr(0, bang));
        if (name.empty()) continue;
        std::string lowered(name);
        for (auto& ch : lowered) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        out.emplace_back(std::move(lowered), std::string(value));
    }
    return out;
}

bool is_presentation_attribute(std::string_view name)
{
    static constexpr std::string_view names[] = {
        "fill", "stroke", "color", "stroke-width", "stroke-dasharray", "stroke-dashoffset", "stroke-linecap",
        "stroke-linejoin", "stroke-miterlimit", "fill-rule", "clip-rule", "visibility", "display", "font-size",
        "text-anchor", "font-family", "font-weight", "font-style", "font-stretch", "font", "letter-spacing",
        "word-spacing", "baseline-shift", "dominant-baseline", "alignment-baseline", "clip-path", "filter",
        "stop-color", "solid-color"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace formats::svg
