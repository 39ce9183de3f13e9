// cairo's face for a font the host shapes with, for the outputs cairo
// draws (the preview, the separations).  cairo finds a face again by its
// FreeType face's address, so each is made once and kept as long as the
// host keeps the font (for the process): a plate never meets a stale face
// at an address reused.
#pragma once

#include <cairo.h>

#include "formats/out/text_glyphs.h"

namespace formats {

cairo_font_face_t* cairo_face(const simhost::fonts::FontFace& face);

// Draws glyphs on cr as the plate prints them: the font's own outlines at
// the places the text gives, not hinted to the pixel grid (which thickens
// and moves small text) nor advanced by whole pixels.
void use_plate_glyphs(cairo_t* cr);

// Adds the run's glyphs to cr's path, in text space drawn y down (cr's
// y flipped from the text's), each turned glyph about its origin.
void add_glyph_paths(cairo_t* cr, const PlateGlyphRun& run);

} // namespace formats
