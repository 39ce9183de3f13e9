// The size of a bitmap resource: a device-independent bitmap, its header
// first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace simhost {

struct BitmapSize {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bits_per_pixel = 0;
};

// Nothing when the data does not start with a bitmap header whose pixels
// fit the data.
std::optional<BitmapSize> bitmap_size(std::span<const uint8_t> data);

} // namespace simhost
