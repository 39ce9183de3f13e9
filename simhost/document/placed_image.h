// The pixels of a placed image, as the label file carried them: the file's
// own bytes (a JPEG is printed as it is) and its samples decoded, shared by
// every copy of the placed object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace simhost {

struct PlacedImage {
    enum class Encoding { png, jpeg };
    enum class Colors { gray, rgb, cmyk };

    Encoding encoding = Encoding::png;
    std::string bytes; // the image file as it is
    int width = 0, height = 0; // in pixels
    Colors colors = Colors::rgb;
    bool has_alpha = false;
    // An Adobe JPEG stores CMYK inverted: 0 is full ink.
    bool inverted_cmyk = false;
    // Rows top first, 8 bits a sample: the color samples of each pixel
    // (1, 3 or 4), then its alpha when it has one.
    std::vector<uint8_t> samples;

    int color_samples() const { return colors == Colors::gray ? 1 : colors == Colors::rgb ? 3 : 4; }
    int samples_per_pixel() const { return color_samples() + (has_alpha ? 1 : 0); }
    std::size_t memory_bytes() const { return sizeof(*this) + bytes.size() + samples.size(); }
};

} // namespace simhost
