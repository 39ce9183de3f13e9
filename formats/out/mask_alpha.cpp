/*
 * Gives a mask a picture of its own to be drawn in, then reduces that picture to one alpha byte a
 * pixel. The caller draws between begin_mask_picture and end_mask_picture, which frees the context
 * and hands back a surface the caller must destroy. The picture is ARGB32 because mask_alpha reads
 * four bytes a pixel.
 */
#include "formats/out/mask_alpha.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace formats {

cairo_surface_t* mask_alpha(cairo_surface_t* picture, bool luminance)
{
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    const unsigned char* from = cairo_image_surface_get_data(picture);
    unsigned char* to = cairo_image_surface_get_data(alpha);
    const int from_stride = cairo_image_surface_get_stride(picture), to_stride = cairo_image_surface_get_stride(alpha);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = *reinterpret_cast<const uint32_t*>(from + y * from_stride + 4 * x);
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF, a = p >> 24;
            // The colors are already multiplied by alpha, so white at alpha 128 gives 128 and
            // opaque red gives 0.2125 * 255, rounded to 54.
            const double v = luminance ? 0.2125 * r + 0.7154 * g + 0.0721 * b : a;
            to[y * to_stride + x] = static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
        }
    cairo_surface_mark_dirty(alpha);
    return alpha;
}

cairo_t* begin_mask_picture(cairo_t* cr)
{
    // The size is read from the target, so cr must draw on an image surface.
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(target),
                                                          cairo_image_surface_get_height(target));
    cairo_t* drawing = cairo_create(picture);
    // The context holds its own reference, which keeps the picture alive.
    cairo_surface_destroy(picture);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(drawing, &m);
    return drawing;
}

cairo_surface_t* end_mask_picture(cairo_t* drawing, bool luminance)
{
    // Without this reference, destroying the context would free the picture before it is read.
    cairo_surface_t* picture = cairo_surface_reference(cairo_get_target(drawing));
    cairo_destroy(drawing);
    cairo_surface_t* alpha = mask_alpha(picture, luminance);
    cairo_surface_destroy(picture);
    return alpha;
}

} // namespace formats
