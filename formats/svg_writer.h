// The plate as SVG for viewing: v flipped back to SVG's downward y, layers
// as Inkscape layers, groups and clipping groups kept, colors as sRGB for
// the screen with the ink they print with in tessarion: attributes (the
// registration color drawn black and marked "registration"), which the
// reader reads back.
#pragma once

#include <filesystem>
#include <ostream>

#include "simhost/document/document.h"

namespace formats {

struct SvgOptions {
    // A label's copies as its art once in <defs> and a <use> of it for each
    // copy (formats/out/copy_instances.h); false writes each copy out.
    bool share_copies = true;
};

void write_svg(simhost::Document& document, std::ostream& out, const SvgOptions& options = {});
// The same within a frame already measured (formats/out/plate_frame.h).
void write_svg(simhost::Document& document, const HostRect& frame, std::ostream& out,
               const SvgOptions& options = {});
// Throws FormatError when the file cannot be written.
void write_svg_file(simhost::Document& document, const std::filesystem::path& file);

} // namespace formats
