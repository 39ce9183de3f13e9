// A mask drawn by cairo, as the alpha it lets through.
#pragma once

#include <cairo.h>

namespace formats {

// What a mask's picture (ARGB32) lets through at each pixel: its luminance
// (the coefficients SVG's masks use, on premultiplied color: luminance
// times alpha), or its alpha.  A new A8 surface of the same size.
cairo_surface_t* mask_alpha(cairo_surface_t* picture, bool luminance);

} // namespace formats
