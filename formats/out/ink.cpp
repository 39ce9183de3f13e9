/*
 * Finds the ink a document color prints with, and the screen color of an ink. ink_of sorts colors
 * into process, registration and spot inks; rgb_of takes its result back to RGB, and hex_of writes
 * that as text. With a ColorManagement, RGB to CMYK and CMYK to RGB both go through it, otherwise
 * through plain arithmetic. A spot's tint is kept beside its alternate and multiplied in only for
 * the screen.
 */
#include "formats/out/ink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/out/color_management.h"

namespace formats {

Ink ink_of(const simhost::Document& document, const HostColor& color, const ColorManagement* managed)
{
    Ink ink;
    switch (color.kind) {
    case kHostGrayColor:
        ink.kind = Ink::Kind::Process;
        // The gray value is itself the amount of black, so 1 is full black and nothing is
        // subtracted from 1.
        ink.cmyk = {0, 0, 0, std::clamp(color.c.gray.gray, 0.0f, 1.0f)};
        break;
    case kHostFourColor:
        ink.kind = Ink::Kind::Process;
        ink.cmyk = color.c.four;
        break;
    case kHostThreeColor: {
        const double r = color.c.three.red, g = color.c.three.green, b = color.c.three.blue;
        ink.kind = Ink::Kind::Process;
        if (managed) {
            ink.cmyk = managed->cmyk_of_rgb(r, g, b);
            break;
        }
        const double k = 1 - std::max({r, g, b});
        // RGB 0.8, 0.4, 0.2 gives k = 0.2, then c = 0, m = 0.4 / 0.8 = 0.5 and y = 0.6 / 0.8 =
        // 0.75. Pure black has k = 1, which would divide by zero, so it is set directly.
        ink.cmyk = k >= 1 ? HostFourComponents{0, 0, 0, 1}
                          : HostFourComponents{static_cast<HostReal>((1 - r - k) / (1 - k)),
                                               static_cast<HostReal>((1 - g - k) / (1 - k)),
                                               static_cast<HostReal>((1 - b - k) / (1 - k)), static_cast<HostReal>(k)};
        break;
    }
    case kHostCustomColor: {
        const simhost::CustomColor* custom = document.custom_color(color.c.custom.custom_id);
        // An id the document does not know leaves Kind::None, which Paint::shows counts as nothing
        // to draw.
        if (!custom) break;
        ink.tint = std::clamp(static_cast<double>(color.c.custom.tint), 0.0, 1.0);
        if (custom->registration) {
            ink.kind = Ink::Kind::Registration;
        } else {
            ink.kind = Ink::Kind::Spot;
            ink.cmyk = custom->alternate;
            ink.name = custom->name;
            ink.custom_id = color.c.custom.custom_id;
        }
        break;
    }
    default: break; // patterns and gradients have no ink of their own here
    }
    return ink;
}

Rgb rgb_of(const Ink& ink, const ColorManagement* managed)
{
    if (managed && ink.kind != Ink::Kind::None) {
        HostFourComponents c = ink.kind == Ink::Kind::Registration ? HostFourComponents{1, 1, 1, 1} : ink.cmyk;
        // Process components are final amounts; the other kinds still have to be scaled by their
        // tint.
        if (ink.kind != Ink::Kind::Process) {
            const auto t = static_cast<HostReal>(ink.tint);
            c = {c.cyan * t, c.magenta * t, c.yellow * t, c.black * t};
        }
        const auto rgb = managed->rgb_of_cmyk(c);
        return {rgb[0], rgb[1], rgb[2]};
    }
    auto from_cmyk = [](double c, double m, double y, double k) {
        return Rgb{(1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k)};
    };
    switch (ink.kind) {
    case Ink::Kind::None: return {1, 1, 1};
    case Ink::Kind::Process: return from_cmyk(ink.cmyk.cyan, ink.cmyk.magenta, ink.cmyk.yellow, ink.cmyk.black);
    case Ink::Kind::Registration: return {1 - ink.tint, 1 - ink.tint, 1 - ink.tint};
    case Ink::Kind::Spot:
        return from_cmyk(ink.cmyk.cyan * ink.tint, ink.cmyk.magenta * ink.tint, ink.cmyk.yellow * ink.tint,
                         ink.cmyk.black * ink.tint);
    }
    return {};
}

std::string hex_of(const Rgb& rgb)
{
    // Clamped first, since a value outside 0 to 1 would need more than two digits and no longer
    // fit the text. 0.5 becomes 127.5, rounded to 128, so 80.
    auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(rgb.r), byte(rgb.g), byte(rgb.b));
    return text;
}

} // namespace formats
