// Our renderings of a label file beside rsvg-convert's render of the file
// itself: the PNG preview, the PDF as pdftoppm rasterizes it and our SVG
// plate as rsvg renders it, each over the file's page at 144 dpi.
#pragma once

#include <string>

#include "raster_files.h"

namespace formats_test {

struct RenderDiff {
    int pixels = 0;       // in the picture
    int preview_off = 0;  // PNG preview pixels off rsvg's (render_compare.cpp says how)
    int pdf_off = 0;      // pdftoppm's pixels of our PDF off rsvg's
    int svg_off = 0;      // rsvg's pixels of our SVG plate off its render of the label
    RgbPicture rsvg, preview, pdf, svg;
};

// A pixel is off when one of its channels differs by more than 48 of 255:
// pdftoppm shows CMYK black as (35, 31, 32) and the other process colors
// as far off their sRGB; a mask that lets a tenth too much through is off.
constexpr int kChannelThreshold = 48;
// The tolerance the tests state: at most a thousandth of a picture off
// (22 of its 22,500 pixels: the odd edge pixel where the renderers round
// either way), where a wrong clip, join, cap or dash changes hundreds.
constexpr double kOffShare = 0.001;

// svg_text is a whole file whose page is 100 x 100 px; reference, the file
// rsvg renders (svg_text when empty): the same picture drawn without what
// Debian 12's librsvg (2.54) draws wrong itself, such as the union of a clip
// path's children or a clip path on a clip path.  name makes the scratch
// folder.
RenderDiff render_against_rsvg(const std::string& svg_text, const std::string& reference, const std::string& name);

} // namespace formats_test
