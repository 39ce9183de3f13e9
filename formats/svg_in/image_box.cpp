/*
 * Scales a picture evenly to fit or cover its box and shares out the leftover room by the
 * alignment word. Only "none" gives up the picture's proportions and returns the box as it is.
 */
#include "formats/svg_in/image_box.h"

#include <algorithm>
#include <sstream>

namespace formats::svg {

ImageBox fitted_image(const std::string& preserve_aspect_ratio, double x, double y, double width, double height,
                      double own_width, double own_height)
{
    std::istringstream words(preserve_aspect_ratio);
    std::string align, fit;
    words >> align;
    if (align == "defer") words >> align;
    words >> fit;
    if (align == "none") return {x, y, width, height, false};
    // xMinYMin ... xMaxYMax: 0, 1/2 or 1 of the room left on each axis.
    const auto share = [&](char axis) {
        // The first 'x' is the axis letter, although "Max" ends in one too.
        const std::size_t at = align.find(axis);
        if (align.size() != 8 || at == std::string::npos) return 0.5;
        const std::string word = align.substr(at + 1, 3);
        return word == "Min" ? 0.0 : word == "Max" ? 1.0 : 0.5;
    };
    const bool slice = fit == "slice";
    const double sx = width / own_width, sy = height / own_height;
    // A 200 by 100 picture in a 100 by 100 box: meet takes 0.5 and gives 100 by 50, slice takes 1
    // and gives 200 by 100.
    const double scale = slice ? std::max(sx, sy) : std::min(sx, sy);
    const double w = own_width * scale, h = own_height * scale;
    const ImageBox box{x + (width - w) * share('x'), y + (height - h) * share('Y'), w, h, false};
    return {box.x, box.y, box.width, box.height, slice && (w > width || h > height)};
}

} // namespace formats::svg
