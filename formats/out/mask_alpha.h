// A mask drawn by cairo, as the alpha it lets through.
#pragma once

#include <cairo.h>

namespace formats {

// What a mask's picture (ARGB32) lets through at each pixel: its luminance
// (the coefficients SVG's masks use, on premultiplied color: luminance
// times alpha), or its alpha.  A new A8 surface of the same size.
cairo_surface_t* mask_alpha(cairo_surface_t* picture, bool luminance);

// A context to draw a mask in: a picture of its own, of cr's target's size,
// drawn in cr's space.
cairo_t* begin_mask_picture(cairo_t* cr);
// The drawing's mask as mask_alpha makes it; destroys the drawing.
cairo_surface_t* end_mask_picture(cairo_t* drawing, bool luminance);

} // namespace formats
