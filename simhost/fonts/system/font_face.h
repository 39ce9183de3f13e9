// A font file loaded once for the run of the host: FreeType's face for its
// metrics, outlines and licence, HarfBuzz's face and font for shaping and
// subsetting.  Faces are kept until the program ends, so a pointer to one
// stays valid.
#pragma once

#include <cstdint>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "simhost/document/font_request.h"

namespace simhost::fonts {

struct FontFace {
    std::string file;
    int index = 0;
    std::string family;          // as fontconfig names it
    std::string postscript_name; // for the PDF's BaseFont
    FT_Face ft = nullptr;        // read once on loading; after that only cairo draws with it
    hb_face_t* hb_face = nullptr;
    hb_font_t* hb_font = nullptr; // scaled to units_per_em: positions in font units
    unsigned units_per_em = 1000;
    // Per em, v upward.
    double ascent = 0.8, descent = -0.2;
    std::uint16_t fs_type = 0; // the OS/2 licence bits

    // Whether the licence lets the font be embedded in a document (what
    // fsType calls installable, editable or preview-and-print embedding).
    bool embeddable() const;
    // Whether it holds a glyph for the character.
    bool has_glyph(char32_t character) const;
};

// The face for the file and index, loaded on first use.  Throws
// FontMetricsError naming the file when it cannot be loaded.
const FontFace& load_face(const std::string& file, int index, const std::string& family);

// The face a request resolves to (fontconfig through font_lookup.h), kept
// per request.
const FontFace& face_for(const FontRequest& request);

} // namespace simhost::fonts
