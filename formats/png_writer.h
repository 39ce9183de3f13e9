// A preview of the plate as PNG, rendered with cairo: what the plate looks
// like on screen, every ink in its sRGB, on white.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "formats/out/color_management.h"

#include "host/types.h"

#include "simhost/document/document.h"

namespace formats {

struct PngOptions {
    double pixels_per_point = 1;   // 72 dpi
    int longest_side = 6000;       // a larger plate is drawn smaller
    // RGB art through the press's profile into CMYK, and every ink back to
    // the screen through it, so the preview shows the proof; without it
    // the plain rules (formats/out/ink.h).
    std::shared_ptr<const ColorManagement> color;
};

// The preview of the plate within frame (formats/out/plate_frame.h).
// Throws FormatError when it cannot be made or written.
void write_png(simhost::Document& document, const HostRect& frame, std::ostream& out, const PngOptions& options = {});
// Throws FormatError when the file cannot be written.
void write_png_file(simhost::Document& document, const std::filesystem::path& file, const PngOptions& options = {});

} // namespace formats
