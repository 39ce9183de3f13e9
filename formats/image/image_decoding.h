// PNG and JPEG files decoded into a placed image's samples.  Only these two
// are read: a file is taken as an image by its first bytes, never by its
// name, and anything else is refused.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "simhost/document/placed_image.h"

namespace formats {

struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most pixels one image may have (a 16k × 16k picture), so that a few
// bytes of header cannot ask for gigabytes.
inline constexpr std::size_t kMaxImagePixels = std::size_t{16384} * 16384;

// Throws ImageError saying what is wrong ("not a PNG or JPEG image", "the
// PNG data is damaged: …").
std::shared_ptr<simhost::PlacedImage> decode_image(std::string bytes);

} // namespace formats
