// The font the host measures text with, loaded from its file, so the
// pictures of the plate (the preview, the separations) set text with the
// widths the plate's Helvetica has, and without a font search through
// fontconfig.
//
// cairo keeps a font face in its caches after the writer lets it go, and
// finds it again by the FreeType face's address: a face closed while cairo
// still holds it, and another opened at the same address for the next
// plate, would set that plate's text at the old face's size.  So the face
// is closed only when cairo drops it, and the FreeType library it comes
// from stays open for the process.
#pragma once

#include <cairo.h>

namespace formats {

class PreviewFont {
public:
    PreviewFont();
    ~PreviewFont();
    PreviewFont(const PreviewFont&) = delete;
    PreviewFont& operator=(const PreviewFont&) = delete;

    // Null when the font file is missing: the text is then set in cairo's
    // own sans serif.
    cairo_font_face_t* face() const { return font_; }
    // Sets the face (or cairo's sans serif) on the context, unhinted.
    void use(cairo_t* cr) const;

private:
    cairo_font_face_t* font_ = nullptr;
};

} // namespace formats
