/*
 * Converts an image's samples, pixel by pixel, to the premultiplied ARGB that cairo draws from.
 * Each pixel is first brought to RGB by its kind of color, then multiplied by its alpha. When
 * cairo cannot make the surface, it is returned in its error state with no pixels written, so its
 * status tells the caller.
 */
#include "formats/out/image_surface.h"

#include <cstdint>
#include <cstring>

namespace formats {

namespace {

using simhost::PlacedImage;

// The product of two fractions on the 0 to 255 scale, rounded: 128 and 128 give (16384 + 127) /
// 255 = 64.
uint8_t times(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

} // namespace

cairo_surface_t* image_surface(const PlacedImage& image)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int per_pixel = image.samples_per_pixel();
    // The samples are read without a break from row to row, while the surface's rows start a
    // stride apart.
    const uint8_t* in = image.samples.data();
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x, in += per_pixel) {
            unsigned r, g, b;
            switch (image.colors) {
            case PlacedImage::Colors::gray: r = g = b = in[0]; break;
            case PlacedImage::Colors::rgb:
                r = in[0];
                g = in[1];
                b = in[2];
                break;
            case PlacedImage::Colors::cmyk: {
                // (1 - c)(1 - k) as the preview shows process inks.
                const auto ink = [&](int i) -> unsigned { return image.inverted_cmyk ? in[i] : 255u - in[i]; };
                r = times(ink(0), ink(3));
                g = times(ink(1), ink(3));
                b = times(ink(2), ink(3));
                break;
            }
            default: r = g = b = 0;
            }
            // Alpha follows the color samples; at 255, times gives each color back unchanged.
            const unsigned a = image.has_alpha ? in[image.color_samples()] : 255u;
            row[x] = (a << 24) | (unsigned{times(r, a)} << 16) | (unsigned{times(g, a)} << 8) | times(b, a);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace formats
