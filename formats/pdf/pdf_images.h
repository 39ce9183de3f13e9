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

namespace formats::pdf {

class PdfImages {
public:
    explicit PdfImages(PdfFile& file) : file_(file) {}

    // The resource name ("/Im1") that draws image in the unit square.
    const std::string& use(const simhost::PlacedImage& image);
    // "/Im1 12 0 R ...": the page's XObject resources.
    std::string resources() const;

private:
    struct Written {
        std::string resource;
        int object;
    };
    PdfFile& file_;
    std::map<const simhost::PlacedImage*, std::size_t> index_; // into written_
    std::vector<Written> written_;                             // in the order first used
};

} // namespace formats::pdf
