// A placed image as a cairo surface for the preview: its samples as
// premultiplied ARGB, CMYK shown as the preview shows process inks.
#pragma once

#include <cairo.h>

#include "simhost/document/placed_image.h"

namespace formats {

// The caller destroys the surface.
cairo_surface_t* image_surface(const simhost::PlacedImage& image);

} // namespace formats
