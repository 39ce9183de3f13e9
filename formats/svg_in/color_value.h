// Colors and paints as SVG and CSS write them: keywords and transparent,
// #rgb, #rgba, #rrggbb and #rrggbbaa, rgb(), rgba(), hsl(), hsla(),
// device-cmyk() (CSS Color 4), an sRGB fallback with icc-color()
// carrying four CMYK components, url(#id) with its fallback, currentColor,
// and "registration" (the ink printed on every plate).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace formats::svg {

struct ColorValue {
    enum class Space { Rgb, Cmyk } space = Space::Rgb;
    double r = 0, g = 0, b = 0;          // 0..1, for Rgb
    double c = 0, m = 0, y = 0, k = 0;   // 0..1, for Cmyk
    double alpha = 1;                    // 0 transparent .. 1 opaque
    friend bool operator==(const ColorValue&, const ColorValue&) = default;
};

struct PaintValue {
    enum class Kind { None, Color, Url, CurrentColor, Inherit, Registration } kind = Kind::None;
    ColorValue color;                    // Color; for Url, the fallback when has_fallback
    bool has_fallback = false;
    std::string id;                      // Url: the element referred to, without '#'
};

std::optional<ColorValue> parse_color(std::string_view text);
std::optional<PaintValue> parse_paint(std::string_view text);

} // namespace formats::svg
