// A placed image: the file it shows and where it stands on the page.
#pragma once

#include <memory>
#include <string>

#include "host/types.h"
#include "simhost/document/placed_image.h"

namespace simhost {

struct PlacedData {
    std::string href;          // the image as the label file named it
    HostMatrix matrix{1, 0, 0, 1, 0, 0}; // maps the unit square onto the page
    HostReal width = 1, height = 1;      // the image's own size, in points
    // What the link shows, when it could be read; copies share it.
    std::shared_ptr<const PlacedImage> image;
};

} // namespace simhost
