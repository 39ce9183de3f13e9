// The plate's fonts, embedded: each face the text uses becomes a Type 0
// font with Identity-H encoding over a CID font whose program is the face
// subset to the glyphs the plate shows (hb-subset, glyph ids kept, so a
// glyph's id is its CID).  A ToUnicode map gives each glyph its characters
// back, so the plate's text can be searched and copied.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "formats/out/text_glyphs.h"
#include "formats/pdf/pdf_file.h"
#include "simhost/fonts/system/font_face.h"

namespace formats::pdf {

class PdfFonts {
public:
    explicit PdfFonts(PdfFile& file) : file_(file) {}

    // The face's resource name ("/T1", ...), noting that the glyph is shown
    // with the characters given (empty: a glyph of a cluster already named).
    const std::string& use(const simhost::fonts::FontFace& face, std::uint32_t glyph, const std::string& text);

    // The glyph's width in the font's /W array, per 1000 units of the em.
    static double width(const simhost::fonts::FontFace& face, std::uint32_t glyph);

    // Shows the run's glyphs inside a text object whose matrix is the
    // text's: each where the shaper put it, in its face and the run's size.
    // The cursor carries where the text object's line and pen stand from
    // one run to the next; a new one for each text object.
    struct Cursor {
        HostMatrix matrix{1, 0, 0, 1, 0, 0}; // the text object's
        double line_x = 0, line_y = 0, pen_x = 0, pen_y = 0;
        bool turned = false; // the last glyph set its own matrix
    };
    void show(std::string& content, const PlateGlyphRun& run, Cursor& cursor);

    // Writes every font used; the entries of the page's /Font dictionary.
    // Throws FormatError when a face cannot be subset.
    std::string write();

private:
    struct Used {
        std::string resource;
        int object = 0;
        std::map<std::uint32_t, std::string> glyphs; // id → characters
    };
    void write_font(const simhost::fonts::FontFace& face, const Used& used);

    PdfFile& file_;
    std::map<const simhost::fonts::FontFace*, Used> fonts_;
};

} // namespace formats::pdf
