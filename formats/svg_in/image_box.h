// Where an image's picture stands in its box: preserveAspectRatio's
// alignment and meet or slice, with the picture's own proportions.
#pragma once

#include <string>

namespace formats::svg {

struct ImageBox {
    double x, y, width, height; // the picture, in user space
    bool clipped;               // a slice: the picture overflows the box
};

// The picture's own size (its pixels, or an SVG's width and height) sets
// its proportions.  An unreadable value is read as the default, xMidYMid
// meet.
ImageBox fitted_image(const std::string& preserve_aspect_ratio, double x, double y, double width, double height,
                      double own_width, double own_height);

} // namespace formats::svg
