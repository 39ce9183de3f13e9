// The glyphs of a plate's text, where the host's layout and shaping put
// them: the line's pieces (simhost/document/text_layout.h), each shaped in
// its run's font, each glyph at its shaped position and turned with its
// piece.  Every output draws these, so the plate, the preview and the
// host's bounds agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/out/plate_visitor.h"
#include "simhost/document/text_data.h"
#include "simhost/fonts/system/font_face.h"

namespace formats {

struct PlateGlyph {
    const simhost::fonts::FontFace* face = nullptr;
    std::uint32_t glyph = 0;
    double x = 0, y = 0;  // origin in text space (v upward), points
    double advance = 0;   // the shaped advance, points
    double rotate = 0;    // degrees, counterclockwise about its origin
    std::string text;     // the characters it shows, on the first glyph of its cluster
};

// One piece of the line: characters of one run set together.
struct PlateGlyphRun {
    const PlateTextRun* run = nullptr;
    const simhost::TextRunData* run_data = nullptr; // the host's run: its spacing
    std::string characters;         // the piece's
    std::vector<PlateGlyph> glyphs; // in visual order
    double x = 0, y = 0, rotate = 0; // the piece's origin and turn
    double advance = 0;             // along its baseline
};

// The text's pieces shaped, in reading order.  Throws FormatError when a
// font cannot be loaded.
std::vector<PlateGlyphRun> plate_glyphs(const PlateText& text);

} // namespace formats
