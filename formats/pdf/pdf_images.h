// The plate's placed images as image XObjects, each written once however
// many copies show it: a JPEG as it is (DCTDecode), a PNG's samples
// compressed with Flate and its alpha as a soft mask.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "formats/pdf/pdf_file.h"
#include "simhost/document/placed_image.h"

namespace formats {
class ColorManagement;
}

namespace formats::pdf {

class PdfImages {
public:
    // With managed, an RGB image is converted into the press's CMYK
    // through its profile (formats/out/color_management.h).
    explicit PdfImages(PdfFile& file, const ColorManagement* managed = nullptr) : file_(file), managed_(managed) {}

    // The resource name ("/Im1") that draws image in the unit square.
    const std::string& use(const simhost::PlacedImage& image);
    // "/Im1 12 0 R ...": the page's XObject resources.
    std::string resources() const;
    // What PDF/X has a word on: an image's alpha as a soft mask is
    // transparency; an image left in DeviceRGB is not the press's color.
    bool soft_masks() const { return soft_masks_; }
    bool device_rgb() const { return device_rgb_; }

private:
    struct Written {
        std::string resource;
        int object;
    };
    PdfFile& file_;
    const ColorManagement* managed_;
    bool soft_masks_ = false, device_rgb_ = false;
    std::map<const simhost::PlacedImage*, std::size_t> index_; // into written_
    std::vector<Written> written_;                             // in the order first used
};

} // namespace formats::pdf
