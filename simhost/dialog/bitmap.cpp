/*
 * Validates the header of a device-independent bitmap and reads its size and depth, decoding no
 * pixels. The little-endian readers check no bounds, so the data's length is tested before the
 * first read.
 */
#include "simhost/dialog/bitmap.h"

namespace simhost {

namespace {
uint32_t le32(std::span<const uint8_t> d, std::size_t at)
{
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
uint16_t le16(std::span<const uint8_t> d, std::size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

constexpr std::size_t kInfoHeaderSize = 40;
} // namespace

std::optional<BitmapSize> bitmap_size(std::span<const uint8_t> data)
{
    if (data.size() < kInfoHeaderSize) return std::nullopt;
    const uint32_t header = le32(data, 0);
    if (header < kInfoHeaderSize || header > data.size()) return std::nullopt;
    BitmapSize size;
    size.width = static_cast<int32_t>(le32(data, 4));
    const auto height = static_cast<int32_t>(le32(data, 8)); // negative: top row first
    size.height = height < 0 ? -height : height;
    size.bits_per_pixel = le16(data, 14);
    const uint32_t compression = le32(data, 16);
    if (size.width <= 0 || size.height <= 0 || size.width > 1 << 16 || size.height > 1 << 16) return std::nullopt;
    // Only uncompressed pixels have a byte count that follows from width and depth.
    if (compression == 0) {
        // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
        // gives 16 bytes.
        const uint64_t row = (static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.bits_per_pixel) + 31) / 32 * 4;
        if (header + row * static_cast<uint64_t>(size.height) > data.size()) return std::nullopt;
    }
    return size;
}

} // namespace simhost
