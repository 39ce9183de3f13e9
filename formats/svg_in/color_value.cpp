/*
 * Turns the text of a color or a paint into a ColorValue or PaintValue, and gives nullopt for text
 * it cannot read, so that the caller decides what stands in. parse_paint tries the paint keywords
 * and url() first and hands what is left to parse_color. That splits off an icc-color() part, if
 * there is one, and leaves the rest to parse_simple_color, which tries hex digits, then the
 * functions, then the names. The helpers pass string_views into the caller's text and keep no
 * state between calls. Whatever units the text uses, components leave here as fractions from 0 to
 * 1.
 */
#include "formats/svg_in/color_value.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/white_space.h"

namespace formats::svg {

namespace {

struct NamedColor {
    std::string_view name;
    // Packed as 0xRRGGBB, the layout rgb_of takes apart.
    uint32_t rgb;
};

// The CSS color keywords.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xf0f8ff}, {"antiquewhite", 0xfaebd7}, {"aqua", 0x00ffff}, {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff}, {"beige", 0xf5f5dc}, {"bisque", 0xffe4c4}, {"black", 0x000000},
    {"blanchedalmond", 0xffebcd}, {"blue", 0x0000ff}, {"blueviolet", 0x8a2be2}, {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887}, {"cadetblue", 0x5f9ea0}, {"chartreuse", 0x7fff00}, {"chocolate", 0xd2691e},
    {"coral", 0xff7f50}, {"cornflowerblue", 0x6495ed}, {"cornsilk", 0xfff8dc}, {"crimson", 0xdc143c},
    {"cyan", 0x00ffff}, {"darkblue", 0x00008b}, {"darkcyan", 0x008b8b}, {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9}, {"darkgreen", 0x006400}, {"darkgrey", 0xa9a9a9}, {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b}, {"darkolivegreen", 0x556b2f}, {"darkorange", 0xff8c00}, {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000}, {"darksalmon", 0xe9967a}, {"darkseagreen", 0x8fbc8f}, {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f}, {"darkslategrey", 0x2f4f4f}, {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3}, {"deeppink", 0xff1493}, {"deepskyblue", 0x00bfff}, {"dimgray", 0x696969},
    {"dimgrey", 0x696969}, {"dodgerblue", 0x1e90ff}, {"firebrick", 0xb22222}, {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22}, {"fuchsia", 0xff00ff}, {"gainsboro", 0xdcdcdc}, {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700}, {"goldenrod", 0xdaa520}, {"gray", 0x808080}, {"grey", 0x808080}, {"green", 0x008000},
    {"greenyellow", 0xadff2f}, {"honeydew", 0xf0fff0}, {"hotpink", 0xff69b4}, {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082}, {"ivory", 0xfffff0}, {"khaki", 0xf0e68c}, {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5}, {"lawngreen", 0x7cfc00}, {"lemonchiffon", 0xfffacd}, {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080}, {"lightcyan", 0xe0ffff}, {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3}, {"lightgreen", 0x90ee90}, {"lightgrey", 0xd3d3d3}, {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a}, {"lightseagreen", 0x20b2aa}, {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899}, {"lightslategrey", 0x778899}, {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0}, {"lime", 0x00ff00}, {"limegreen", 0x32cd32}, {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"mediumaquamarine", 0x66cdaa}, {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3}, {"mediumpurple", 0x9370db}, {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee}, {"mediumspringgreen", 0x00fa9a}, {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585}, {"midnightblue", 0x191970}, {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1}, {"moccasin", 0xffe4b5}, {"navajowhite", 0xffdead}, {"navy", 0x000080},
    {"oldlace", 0xfdf5e6}, {"olive", 0x808000}, {"olivedrab", 0x6b8e23}, {"orange", 0xffa500},
    {"orangered", 0xff4500}, {"orchid", 0xda70d6}, {"palegoldenrod", 0xeee8aa}, {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee}, {"palevioletred", 0xdb7093}, {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9}, {"peru", 0xcd853f}, {"pink", 0xffc0cb}, {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6}, {"purple", 0x800080}, {"rebeccapurple", 0x663399}, {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f}, {"royalblue", 0x4169e1}, {"saddlebrown", 0x8b4513}, {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460}, {"seagreen", 0x2e8b57}, {"seashell", 0xfff5ee}, {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0}, {"skyblue", 0x87ceeb}, {"slateblue", 0x6a5acd}, {"slategray", 0x708090},
    {"slategrey", 0x708090}, {"snow", 0xfffafa}, {"springgreen", 0x00ff7f}, {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c}, {"teal", 0x008080}, {"thistle", 0xd8bfd8}, {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0}, {"violet", 0xee82ee}, {"wheat", 0xf5deb3}, {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5}, {"yellow", 0xffff00}, {"yellowgreen", 0x9acd32},
};

// Names and function words are compared in lower case, so the tables and literals here must be
// lower case too. The length never changes, so a position found in the result also holds in the
// original text; parse_color relies on that.
std::string lower(std::string_view s)
{
    std::string out(s);
    for (auto& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// Splits 0xRRGGBB into fractions: 0xff8c00 gives r = 255/255 = 1, g = 140/255 = 0.549 and b = 0.
// Alpha keeps its default of 1, so a caller with an alpha of its own sets it afterwards.
ColorValue rgb_of(uint32_t rgb)
{
    ColorValue c;
    c.r = ((rgb >> 16) & 0xff) / 255.0;
    c.g = ((rgb >> 8) & 0xff) / 255.0;
    c.b = (rgb & 0xff) / 255.0;
    return c;
}

// The value of one hex digit in either case, or -1 for any other character. parse_simple_color
// checks every digit for -1 before it combines them, because a negative value would spoil the
// shifts.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The arguments of a function "name(...)" at the start of text; the rest
// after the closing parenthesis goes to rest.
std::optional<std::string_view> function_arguments(std::string_view text, std::string_view name, std::string_view* rest)
{
    // The text must be longer than the name, since at least the parenthesis has to follow. When
    // this returns nullopt, rest is left as it was.
    if (text.size() <= name.size() || lower(text.substr(0, name.size())) != name) return std::nullopt;
    // White space between the name and its parenthesis is accepted. Anything else there fails the
    // test below, which is why "rgb" does not match the start of "rgba(...)".
    std::string_view after = trim(text.substr(name.size()));
    if (after.empty() || after.front() != '(') return std::nullopt;
    // The first closing parenthesis ends the arguments; nested ones are not counted.
    const auto close = after.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    if (rest) *rest = trim(after.substr(close + 1));
    // close counts from the opening parenthesis: in "(1,2)" it is 4, so three characters from
    // position 1 give "1,2". The result is a view into text and lasts only as long as the text
    // does.
    return after.substr(1, close - 1);
}

// Numbers or percentages separated by commas or spaces, up to a slash.
std::optional<std::vector<double>> component_list(std::string_view text, double percent_scale)
{
    // Empty text gives an empty list, while one item that is not a number makes the whole list
    // nullopt. With percent_scale 1, "50%" is stored as 0.5.
    std::vector<double> values;
    NumberScanner in(text);
    in.skip_spaces();
    while (!in.at_end()) {
        if (in.peek() == '/') break;
        double v = 0;
        if (!in.number(v)) return std::nullopt;
        if (in.peek() == '%') {
            v = v / 100 * percent_scale;
            in.advance();
        }
        values.push_back(v);
        in.skip_separators();
    }
    return values;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The components of rgb() / hsl() as CSS Color 4 writes them: three, then
// an alpha either as a fourth after a comma or after a slash.  A percentage
// of component i reads as percent_scale[i], a bare number as number_scale[i]
// times itself (alpha: a fraction either way); an angle unit is allowed on
// the first component of hsl().
struct Components {
    // In the units the caller's scales produce: 0..255 for rgb(), degrees and two fractions for
    // hsl(). These are not clamped here; the callers do that.
    double v[3] = {};
    // Already clamped to 0..1, and opaque when the text gives none.
    double alpha = 1;
};

std::optional<Components> color_components(std::string_view text, const double (&percent_scale)[3],
                                           const double (&number_scale)[3], bool hue)
{
    Components out;
    NumberScanner in(text);
    in.skip_spaces();
    // Reads one component into value, by its percent sign or as a bare number. For the saturation
    // of hsl(), "50%" gives 50 / 100 * 1 and "50" gives 50 * 0.01, both 0.5. For rgb(), "50%"
    // gives 127.5 on the 0..255 scale.
    auto one = [&](double scale, double bare, bool angle, double& value) {
        if (!in.number(value)) return false;
        if (in.peek() != '%') value *= bare;
        if (in.peek() == '%') {
            value = value / 100 * scale;
            in.advance();
        } else if (angle) {
            // Units are turned into degrees: "0.5turn" gives 180 and "100grad" gives 90. No unit
            // means degrees already, and an unknown unit makes the color unreadable.
            std::string unit;
            while (std::isalpha(static_cast<unsigned char>(in.peek()))) {
                unit += static_cast<char>(std::tolower(static_cast<unsigned char>(in.peek())));
                in.advance();
            }
            if (unit == "rad") value = value * 180 / 3.14159265358979323846;
            else if (unit == "grad") value = value * 0.9;
            else if (unit == "turn") value = value * 360;
            else if (!unit.empty() && unit != "deg") return false;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!one(percent_scale[i], number_scale[i], hue && i == 0, out.v[i])) return std::nullopt;
        in.skip_separators();
    }
    // The separators after the third component are already skipped, so a fourth number after a
    // comma stands here directly, and only the slash form needs another step. Both then go through
    // the same alpha code.
    if (in.peek() == '/') {
        in.advance();
        in.skip_spaces();
    }
    if (!in.at_end()) {
        if (!one(1, 1, false, out.alpha)) return std::nullopt;
        out.alpha = clamp01(out.alpha);
        in.skip_spaces();
    }
    // Anything after the alpha, such as a fifth number, refuses the whole color rather than being
    // dropped.
    if (!in.at_end()) return std::nullopt;
    return out;
}

// CSS's hsl to sRGB: hue in degrees, saturation and lightness 0..1.
ColorValue from_hsl(double h, double s, double l)
{
    // fmod keeps the sign of its first argument, so a negative hue needs one more turn: -30
    // becomes 330.
    h = std::fmod(h, 360.0);
    if (h < 0) h += 360;
    s = clamp01(s);
    l = clamp01(l);
    // Each channel is the same curve shifted along the hue circle, with n as its offset in steps
    // of 30 degrees. For h = 120, s = 1, l = 0.5, a is 0.5; red has k = 4 and gives 0, green has k
    // = 0 and gives 1, blue has k = 8 and gives 0: pure green.
    auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    ColorValue c;
    c.r = f(0);
    c.g = f(8);
    c.b = f(4);
    return c;
}

// The first four numbers or percentages: what the plate prints.  What
// follows them (an alpha after a slash, a fallback color after a comma) is
// not the plate's business.
std::optional<ColorValue> cmyk_components(std::string_view text)
{
    NumberScanner in(text);
    double v[4] = {};
    in.skip_spaces();
    for (double& x : v) {
        // Fewer than four numbers end here, as the read of the missing one fails.
        if (!in.number(x)) return std::nullopt;
        if (in.peek() == '%') {
            x /= 100;
            in.advance();
        }
        in.skip_separators();
    }
    ColorValue c;
    c.space = ColorValue::Space::Cmyk;
    c.c = clamp01(v[0]);
    c.m = clamp01(v[1]);
    c.y = clamp01(v[2]);
    c.k = clamp01(v[3]);
    return c;
}

std::optional<ColorValue> parse_simple_color(std::string_view text)
{
    text = trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        const std::string_view hex = text.substr(1);
        for (char ch : hex)
            if (hex_digit(ch) < 0) return std::nullopt;
        // #rgb and #rgba stand for #rrggbb and #rrggbbaa.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // A short digit is doubled by multiplying by 17: "f80" gives 255, 136 and 0, the same as
        // "ff8800". The length check above keeps every index used by channel inside the text.
        const bool short_form = hex.size() <= 4;
        auto channel = [&](std::size_t i) {
            return short_form ? hex_digit(hex[i]) * 17 : hex_digit(hex[2 * i]) * 16 + hex_digit(hex[2 * i + 1]);
        };
        ColorValue c = rgb_of(static_cast<uint32_t>(channel(0) << 16 | channel(1) << 8 | channel(2)));
        // Channel 3 exists only in the four- and eight-digit forms, so it must not be read for the
        // others.
        if (hex.size() == 4 || hex.size() == 8) c.alpha = channel(3) / 255.0;
        return c;
    }
    std::string_view rest;
    auto rgb = function_arguments(text, "rgba", &rest);
    // Either spelling takes the same arguments, with or without an alpha.
    if (!rgb) rgb = function_arguments(text, "rgb", &rest);
    if (rgb) {
        auto v = color_components(*rgb, {255, 255, 255}, {1, 1, 1}, false);
        // Text after the closing parenthesis makes the color unreadable.
        if (!v || !rest.empty()) return std::nullopt;
        ColorValue c;
        // Out-of-range values are clamped, not refused: rgb(300, -5, 0) reads as full red.
        c.r = clamp01(v->v[0] / 255);
        c.g = clamp01(v->v[1] / 255);
        c.b = clamp01(v->v[2] / 255);
        c.alpha = v->alpha;
        return c;
    }
    auto hsl = function_arguments(text, "hsla", &rest);
    if (!hsl) hsl = function_arguments(text, "hsl", &rest);
    if (hsl) {
        // The hue stays in degrees, while bare saturation and lightness are divided by 100 to
        // match their percentages.
        auto v = color_components(*hsl, {1, 1, 1}, {1, 0.01, 0.01}, true);
        if (!v || !rest.empty()) return std::nullopt;
        ColorValue c = from_hsl(v->v[0], v->v[1], v->v[2]);
        c.alpha = v->alpha;
        return c;
    }
    if (auto cmyk = function_arguments(text, "device-cmyk", &rest)) return cmyk_components(*cmyk);
    // No function matched, so the whole text has to be a keyword.
    const std::string name = lower(text);
    if (name == "transparent") {
        ColorValue c;
        c.alpha = 0;
        return c;
    }
    for (const auto& named : kNamedColors)
        if (named.name == name) return rgb_of(named.rgb);
    return std::nullopt;
}

} // namespace

// Reads a color with or without an icc-color() part. The color before icc-color must be readable
// even when the CMYK components replace it; otherwise the result is nullopt.
std::optional<ColorValue> parse_color(std::string_view text)
{
    text = trim(text);
    // "#rrggbb icc-color(profile, c, m, y, k)": the ICC components win when
    // there are four of them, as a CMYK profile gives.
    const auto icc = lower(text).find("icc-color");
    if (icc != std::string::npos) {
        auto fallback = parse_simple_color(text.substr(0, icc));
        if (!fallback) return std::nullopt;
        std::string_view rest;
        auto args = function_arguments(text.substr(icc), "icc-color", &rest);
        if (!args) return std::nullopt;
        // The profile name before the first comma is skipped and not looked up. With no comma
        // there are no components, and the fallback is used.
        const auto comma = args->find(',');
        if (comma != std::string_view::npos) {
            auto v = component_list(args->substr(comma + 1), 1);
            // The count must be checked here, because cmyk_components would take the first four of
            // a longer list. A list of three or five, or one with an unreadable item, gives the
            // fallback instead.
            if (v && v->size() == 4) return cmyk_components(args->substr(comma + 1));
        }
        return fallback;
    }
    return parse_simple_color(text);
}

// The keywords have to be tried before parse_color, which knows none of them and would return
// nullopt. A paint of none is a value with kind None, so it differs from nullopt, which means
// unreadable text.
std::optional<PaintValue> parse_paint(std::string_view text)
{
    text = trim(text);
    PaintValue paint;
    const std::string word = lower(text);
    if (word == "none") return paint;
    if (word == "currentcolor") {
        paint.kind = PaintValue::Kind::CurrentColor;
        return paint;
    }
    if (word == "inherit") {
        paint.kind = PaintValue::Kind::Inherit;
        return paint;
    }
    if (word == "registration") {
        paint.kind = PaintValue::Kind::Registration;
        return paint;
    }
    std::string_view rest;
    if (auto url = function_arguments(text, "url", &rest)) {
        std::string_view id = trim(*url);
        // Matching quotes around the reference are removed. The length test keeps a lone quote
        // mark from counting as both the opening and the closing one.
        if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
            id = id.substr(1, id.size() - 2);
        // Only references within the same document are accepted, as "#id"; the id is cut from the
        // original text, not from word, so its case is kept.
        if (id.empty() || id.front() != '#') return std::nullopt;
        paint.kind = PaintValue::Kind::Url;
        paint.id = std::string(id.substr(1));
        if (!rest.empty()) {
            // An explicit none after the url leaves has_fallback false, the same result as writing
            // no fallback.
            if (lower(rest) == "none") return paint;
            auto fallback = parse_color(rest);
            if (!fallback) return std::nullopt;
            paint.color = *fallback;
            paint.has_fallback = true;
        }
        return paint;
    }
    auto color = parse_color(text);
    if (!color) return std::nullopt;
    paint.kind = PaintValue::Kind::Color;
    paint.color = *color;
    return paint;
}

} // namespace formats::svg
