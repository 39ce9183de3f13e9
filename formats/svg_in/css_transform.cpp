/*
 * Turns the text of CSS transform, transform-origin and angle values into matrices, points and
 * radians. A transform is cut into pieces of a name and its bracketed arguments, each piece
 * becomes one matrix, and the matrices are combined from left to right into a running total.
 * Names, keywords and units are lowered before they are compared. One part that cannot be read
 * makes the answer nothing, so a caller gets the whole value or none of it.
 */
#include "formats/svg_in/css_transform.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "formats/svg_in/length.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/white_space.h"

namespace formats::svg {

namespace {

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A length in px: percentages and the font's units need a box this reader
// does not give a transform, and are refused.
std::optional<double> length(std::string_view text)
{
    auto l = parse_length(text);
    if (!l || l->unit == Unit::Percent || l->unit == Unit::Em || l->unit == Unit::Ex) return std::nullopt;
    return to_px(*l);
}

std::optional<double> number(std::string_view text)
{
    // The number must be the whole text apart from spaces: "2 " reads as 2, while "2px" leaves px
    // behind and is refused.
    NumberScanner in(text);
    double v = 0;
    if (!in.number(v) || !trim(in.rest()).empty()) return std::nullopt;
    return v;
}

std::optional<Affine> one_function(const std::string& name, const std::vector<std::string_view>& args)
{
    const std::size_t n = args.size();
    // Reads each argument with the given reader and stops at the first failure, leaving out half
    // filled. Callers check the argument count first and return at once on false, so their indexes
    // into v are in range.
    auto all = [&](auto read, std::vector<double>& out) {
        for (auto a : args) {
            auto v = read(a);
            if (!v) return false;
            out.push_back(*v);
        }
        return true;
    };
    std::vector<double> v;
    if (name == "matrix") {
        if (n != 6 || !all(number, v)) return std::nullopt;
        return Affine{v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    if (name == "translate" || name == "translatex" || name == "translatey") {
        if (n < 1 || n > (name == "translate" ? 2u : 1u) || !all(length, v)) return std::nullopt;
        if (name == "translatey") return Affine::translate(0, v[0]);
        return Affine::translate(v[0], n == 2 ? v[1] : 0);
    }
    if (name == "scale" || name == "scalex" || name == "scaley") {
        if (n < 1 || n > (name == "scale" ? 2u : 1u) || !all(number, v)) return std::nullopt;
        if (name == "scalex") return Affine::scale(v[0], 1);
        if (name == "scaley") return Affine::scale(1, v[0]);
        // One value scales both axes alike, so scale(2) is scale(2, 2); a lone translate value, by
        // contrast, leaves the other axis at 0.
        return Affine::scale(v[0], n == 2 ? v[1] : v[0]);
    }
    if (name == "rotate") {
        if (n != 1 || !all(parse_angle, v)) return std::nullopt;
        // The first two members are where the x axis goes, the next two where the y axis goes. A
        // rotation by 90 degrees gives 0, 1, -1, 0 and takes (1, 0) to (0, 1), which is clockwise
        // with y running down.
        return Affine{std::cos(v[0]), std::sin(v[0]), -std::sin(v[0]), std::cos(v[0]), 0, 0};
    }
    if (name == "skew" || name == "skewx" || name == "skewy") {
        if (n < 1 || n > (name == "skew" ? 2u : 1u) || !all(parse_angle, v)) return std::nullopt;
        if (name == "skewy") return Affine{1, std::tan(v[0]), 0, 1, 0, 0};
        // The first angle slants x by y and the second y by x: skew(45deg) takes (0, 10) to (10,
        // 10).
        return Affine{1, n == 2 ? std::tan(v[1]) : 0, std::tan(v[0]), 1, 0, 0};
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parse_angle(std::string_view text)
{
    NumberScanner in(text);
    double v = 0;
    if (!in.number(v)) return std::nullopt;
    const std::string unit = lowered(trim(in.rest()));
    // What follows the number is the unit, and none means degrees: "180", "200grad" and "0.5turn"
    // all give pi.
    if (unit.empty() || unit == "deg") return v * std::numbers::pi / 180;
    if (unit == "rad") return v;
    if (unit == "grad") return v * std::numbers::pi / 200;
    if (unit == "turn") return v * 2 * std::numbers::pi;
    return std::nullopt;
}

std::optional<Point> parse_transform_origin(std::string_view text, double font_size, const LengthBasis& basis)
{
    std::vector<std::string> words;
    for (std::string_view rest = trim(text); !rest.empty(); rest = trim_start(rest)) {
        std::size_t n = 0;
        while (n < rest.size() && !is_svg_space(rest[n])) ++n;
        words.push_back(lowered(rest.substr(0, n)));
        rest.remove_prefix(n);
    }
    // A third word is let through but not read, since the result has only two axes.
    if (words.empty() || words.size() > 3) return std::nullopt;
    // A keyword that names the other axis puts the pair the other way round.
    if (words.size() >= 2 && (words[0] == "top" || words[0] == "bottom") &&
        (words[1] == "left" || words[1] == "right" || words[1] == "center"))
        std::swap(words[0], words[1]);
    // Reads one word for one axis; a side belonging to the other axis is not matched as a keyword
    // here. With a viewport 200 wide, "center" across is 100 and "right" is 200.
    auto one = [&](const std::string& word, bool across) -> std::optional<double> {
        const double size = across ? basis.viewport_width : basis.viewport_height;
        if (word == "center") return size / 2;
        if (word == (across ? "left" : "top")) return 0.0;
        if (word == (across ? "right" : "bottom")) return size;
        auto length = parse_length(word);
        if (!length) return std::nullopt;
        return to_px(*length, font_size, size, basis);
    };
    const auto x = one(words[0], true);
    // A single word is the across position, and down is then the middle of the viewport.
    const auto y = words.size() > 1 ? one(words[1], false) : one("center", false);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

std::optional<Affine> parse_css_transform(std::string_view text)
{
    text = trim(text);
    if (lowered(text) == "none") return Affine{};
    Affine total;
    bool any = false;
    while (!(text = trim_start(text)).empty()) {
        const auto open = text.find('(');
        const auto close = text.find(')');
        // A closing bracket before the opening one has to be refused here, or the unsigned length
        // of the arguments below would wrap round.
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        const std::string name = lowered(trim(text.substr(0, open)));
        // Arguments by commas; SVG's own syntax also parts them with spaces.
        std::vector<std::string_view> args;
        std::string_view inside = text.substr(open + 1, close - open - 1);
        // Once there is a comma, only commas part the arguments and spaces are trimmed off them;
        // with none, "10 20" is two arguments.
        const bool commas = inside.find(',') != std::string_view::npos;
        while (!(inside = trim_start(inside)).empty()) {
            std::size_t end = 0;
            while (end < inside.size() && inside[end] != ',' && (commas || !is_svg_space(inside[end]))) ++end;
            args.push_back(trim(inside.substr(0, end)));
            // Drops the argument and its separator. The last argument may have no separator, and
            // removing more than is left would be undefined.
            inside.remove_prefix(std::min(end + 1, inside.size()));
        }
        auto m = one_function(name, args);
        if (!m) return std::nullopt;
        // The function written last acts on a point first: translate(10px, 0) scale(2) takes (1,
        // 0) to (2, 0) and then to (12, 0).
        total = total.after(*m);
        any = true;
        text.remove_prefix(close + 1);
    }
    if (!any) return std::nullopt;
    return total;
}

} // namespace formats::svg
