// A preview of the plate as PNG, rendered with cairo: what the plate looks
// like on screen, every ink in its sRGB, on white.
#pragma once

#include <filesystem>
#include <ostream>

#include "host/types.h"

#include "simhost/document/document.h"

namespace formats {

struct PngOptions {
    double pixels_per_point = 1;   // 72 dpi
    int longest_side = 6000;       // a larger plate is drawn smaller
};

// The preview of the plate within frame (formats/out/plate_frame.h).
// Throws FormatError when it cannot be made or written.
void write_png(simhost::Document& document, const HostRect& frame, std::ostream& out, const PngOptions& options = {});
// Throws FormatError when the file cannot be written.
void write_png_file(simhost::Document& document, const std::filesystem::path& file, const PngOptions& options = {});

} // namespace formats
