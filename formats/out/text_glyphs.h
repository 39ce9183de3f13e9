// The glyphs of a plate's text, where the host's shaping puts them: each
// run after the one before it on the baseline, each glyph at its shaped
// position.  Every output draws these, so the plate, the preview and the
// host's bounds agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/out/plate_visitor.h"
#include "simhost/fonts/system/font_face.h"

namespace formats {

struct PlateGlyph {
    const simhost::fonts::FontFace* face = nullptr;
    std::uint32_t glyph = 0;
    double x = 0, y = 0;  // origin in text space (v upward), points
    double advance = 0;   // the shaped advance, points
    std::string text;     // the characters it shows, on the first glyph of its cluster
};

struct PlateGlyphRun {
    const PlateTextRun* run = nullptr;
    std::vector<PlateGlyph> glyphs; // in visual order
    double start = 0, advance = 0;  // along the baseline
};

// The text's runs shaped, in reading order.  Throws FormatError when a
// font cannot be loaded.
std::vector<PlateGlyphRun> plate_glyphs(const PlateText& text);

} // namespace formats
