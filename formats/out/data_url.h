// A placed image as a data: URL, so that a plate's SVG carries its pictures
// wherever it is moved.
#pragma once

#include <string>

#include "simhost/document/placed_image.h"

namespace formats {

// "data:image/png;base64,…" of the image file's own bytes.
std::string data_url(const simhost::PlacedImage& image);

} // namespace formats
