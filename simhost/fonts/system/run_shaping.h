// A run of text shaped into glyphs: its characters split where the font
// changes (a character the run's face lacks is set in a face that has it),
// where the script changes and where the bidirectional level changes; each
// piece shaped with HarfBuzz (kerning, ligatures, marks, joining scripts)
// and the pieces laid out in visual order (FriBidi).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "simhost/document/font_request.h"
#include "simhost/fonts/system/font_face.h"

namespace simhost::fonts {

struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0;
    // The bytes of the run's UTF-8 text the glyph shows: its cluster.  Every
    // glyph of a cluster has the same; the first in visual order carries the
    // characters for text extraction.
    std::uint32_t cluster = 0, cluster_end = 0;
    bool first_of_cluster = true;
    // In points, text space (v upward), from the run's start.
    double x = 0, y = 0;
    double advance = 0;
};

struct ShapedRun {
    std::vector<ShapedGlyph> glyphs; // in visual order, left to right
    double advance = 0;
    double ascent = 0, descent = 0; // the largest of its faces, points
};

// The run shaped at size points.  Shaping is cached per request and text,
// so measuring a text again costs a look-up.  Throws FontMetricsError when
// the font cannot be loaded.
ShapedRun shape_run(const FontRequest& font, std::string_view characters, double size);

// UTF-8 decoded as the outputs show it: a byte that starts no valid
// sequence is read as Latin-1.  Each character with the offset of its first
// byte.
struct DecodedCharacter {
    char32_t code;
    std::uint32_t offset;
};
std::vector<DecodedCharacter> decode_utf8(std::string_view text);

} // namespace simhost::fonts
