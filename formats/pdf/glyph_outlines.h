// Glyphs drawn as outlines: the text of a font whose licence (its OS/2
// fsType) forbids embedding it prints as paths of its glyphs instead.
#pragma once

#include <string>

#include "formats/out/text_glyphs.h"

namespace formats::pdf {

// Appends the path of every glyph of the run whose face may not be
// embedded, in text space (v upward); false when it has none.
bool append_glyph_outlines(std::string& content, const PlateGlyphRun& run);

} // namespace formats::pdf
