// What a color of the document prints with: process CMYK, the registration
// ink (on every plate), a spot ink with its CMYK alternate, or nothing; and
// the sRGB a screen shows it in.
#pragma once

#include <string>

#include "host/types.h"
#include "simhost/document/document.h"

namespace formats {

class ColorManagement;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

struct Ink {
    enum class Kind { None, Process, Registration, Spot } kind = Kind::None;
    HostFourComponents cmyk{}; // Process: the components; Spot: the alternate at full strength
    double tint = 1;           // Registration and Spot
    std::string name;          // Spot
    uint32_t custom_id = 0;    // Spot
};

// RGB through the output profile when managed is given, else by the plain
// rule k = 1 - max, c = (1 - r - k) / (1 - k); gray on the black ink alone.
Ink ink_of(const simhost::Document& document, const HostColor& color, const ColorManagement* managed = nullptr);
// The screen color: CMYK (a spot by its alternate) through the output
// profile when managed is given, else by the plain (1 - c)(1 - k) rule with
// registration black.
Rgb rgb_of(const Ink& ink, const ColorManagement* managed = nullptr);
// #rrggbb.
std::string hex_of(const Rgb& rgb);

} // namespace formats
