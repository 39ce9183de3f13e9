/*
 * Applies one CSS declaration to a Style that already holds the values in force before it. The
 * value goes through small parsers that return nothing when they cannot read it, and the field is
 * then left alone; the result of set_text_property tells whether the name was recognized, not
 * whether the value took. Relative weights, spacing and shifts are worked out at once from the
 * style's current weight and font size, so the font size has to be set before the properties that
 * depend on it.
 */
#include "formats/svg_in/text_properties.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "formats/svg_in/length.h"

namespace formats::svg {

namespace {

// The whole text has to be the number: "700" is read, while "12px" is refused because characters
// are left over. The font shorthand relies on this to tell a weight from a size.
std::optional<double> number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// parent is the weight the style holds when the declaration arrives. From 400, bolder gives 700
// and lighter 100; from 700 they give 900 and 400. A number outside 1 to 1000 is refused, and a
// fraction is cut off, so 450.7 becomes 450.
std::optional<int> weight_of(std::string_view value, int parent)
{
    if (value == "normal") return 400;
    if (value == "bold") return 700;
    // Relative weights as CSS steps them from the parent's.
    if (value == "bolder") return parent < 350 ? 400 : parent < 550 ? 700 : 900;
    if (value == "lighter") return parent < 550 ? 100 : parent < 750 ? 400 : 700;
    const auto n = number(value);
    if (n && *n >= 1 && *n <= 1000) return static_cast<int>(*n);
    return std::nullopt;
}

std::optional<simhost::FontStyle> style_of(std::string_view value)
{
    if (value == "normal") return simhost::FontStyle::normal;
    if (value == "italic") return simhost::FontStyle::italic;
    if (value.substr(0, 7) == "oblique") return simhost::FontStyle::oblique;
    return std::nullopt;
}

std::optional<double> stretch_of(std::string_view value)
{
    static constexpr struct { std::string_view name; double percent; } names[] = {
        {"ultra-condensed", 50}, {"extra-condensed", 62.5}, {"condensed", 75}, {"semi-condensed", 87.5},
        {"normal", 100}, {"semi-expanded", 112.5}, {"expanded", 125}, {"extra-expanded", 150},
        {"ultra-expanded", 200}};
    for (const auto& n : names)
        if (value == n.name) return n.percent;
    if (!value.empty() && value.back() == '%') {
        const auto n = number(value.substr(0, value.size() - 1));
        if (n && *n > 0) return *n;
    }
    return std::nullopt;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "font: [style] [variant] [weight] [stretch] size[/line-height] family".
bool set_shorthand(Style& style, std::string_view value)
{
    // Work is done on a copy, so a shorthand that fails halfway changes nothing. Weight, style and
    // stretch start from normal because a shorthand resets what it does not mention.
    Style out = style;
    out.font_weight = 400;
    out.font_style = simhost::FontStyle::normal;
    out.font_stretch = 100;
    std::size_t at = 0;
    while (at < value.size()) {
        while (at < value.size() && value[at] == ' ') ++at;
        std::size_t end = value.find(' ', at);
        if (end == std::string_view::npos) end = value.size();
        // In "bold 12px/1.5 Arial, serif", bold sets 700, 12px/1.5 fits no keyword and so is taken
        // as the size, and the rest is the family. A percentage goes the same way: in a shorthand
        // it is a size, not a stretch.
        const std::string_view word = value.substr(at, end - at);
        if (word == "normal" || word == "small-caps") {
        } else if (auto s = style_of(word); s && word != "normal") {
            out.font_style = *s;
        } else if (auto w = weight_of(word, style.font_weight); w && word != "normal") {
            // Relative weights are measured from the untouched style, not from the 400 just put in
            // out: over 700, bolder gives 900.
            out.font_weight = *w;
        } else if (auto st = stretch_of(word); st && word.back() != '%') {
            out.font_stretch = *st;
        } else {
            // The size, then the family list to the end.
            std::string_view size = word.substr(0, word.find('/'));
            Style sized = out;
            sized.set("font-size", size);
            // An unchanged size means either that the value equals the current one or that it was
            // not taken; parse_length tells the two apart, so a stray word fails the shorthand.
            if (sized.font_size == out.font_size && size != "medium") {
                auto length = parse_length(size);
                if (!length) return false;
            }
            const std::string_view family = trim(value.substr(end));
            if (family.empty()) return false;
            sized.font_family = std::string(family);
            style = sized;
            return true;
        }
        at = end;
    }
    return false; // no size and family: not a font value
}

} // namespace

bool set_text_property(Style& style, std::string_view name, std::string_view value)
{
    if (name == "font-family") {
        if (!trim(value).empty()) style.font_family = std::string(trim(value));
    } else if (name == "font-weight") {
        if (auto w = weight_of(value, style.font_weight)) style.font_weight = *w;
    } else if (name == "font-style") {
        if (auto s = style_of(value)) style.font_style = *s;
    } else if (name == "font-stretch") {
        if (auto s = stretch_of(value)) style.font_stretch = *s;
    } else if (name == "font") {
        // The result is dropped: the name is recognized either way, and a failed shorthand has
        // left the style alone.
        set_shorthand(style, value);
    } else if (name == "letter-spacing" || name == "word-spacing") {
        double& spacing = name == "letter-spacing" ? style.letter_spacing : style.word_spacing;
        if (value == "normal") spacing = 0;
        else if (auto length = parse_length(value); length && length->unit != Unit::Percent)
            spacing = to_px(*length, style.font_size);
    } else if (name == "dominant-baseline" || name == "alignment-baseline") {
        using B = Style::Baseline;
        // Both property names write the same field, so the one applied later wins. An unlisted
        // keyword matches no row and keeps the earlier baseline.
        static constexpr struct { std::string_view name; B baseline; } names[] = {
            {"auto", B::alphabetic}, {"alphabetic", B::alphabetic}, {"baseline", B::alphabetic},
            {"ideographic", B::bottom}, {"middle", B::middle}, {"central", B::middle},
            {"hanging", B::hanging}, {"mathematical", B::mathematical}, {"text-before-edge", B::top},
            {"text-top", B::top}, {"before-edge", B::top}, {"text-after-edge", B::bottom},
            {"text-bottom", B::bottom}, {"after-edge", B::bottom}};
        for (const auto& n : names)
            if (value == n.name) style.dominant_baseline = n.baseline;
    } else if (name == "baseline-shift") {
        // Raised by its length (a percentage of the font size); sub and
        // super as the common fonts set them.
        if (value == "baseline") style.baseline_shift = 0;
        else if (value == "sub") style.baseline_shift = -0.2 * style.font_size;
        else if (value == "super") style.baseline_shift = 0.4 * style.font_size;
        else if (auto length = parse_length(value))
            style.baseline_shift = length->unit == Unit::Percent ? style.font_size * length->value / 100
                                                                 : to_px(*length, style.font_size);
    } else {
        return false;
    }
    return true;
}

} // namespace formats::svg
