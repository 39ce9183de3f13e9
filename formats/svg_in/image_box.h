// Where an image's picture stands in its box: preserveAspectRatio's
// alignment and meet or slice, with the picture's own proportions.
#pragma once

#include <string>

namespace formats::svg {

struct ImageBox {
    double x, y, width, height; // the picture, in user space
    bool clipped;               // a slice: the picture overflows the box
};

// An unreadable value is read as the default, xMidYMid meet.
ImageBox fitted_image(const std::string& preserve_aspect_ratio, double x, double y, double width, double height,
                      int pixels_wide, int pixels_high);

} // namespace formats::svg
