// A path style as it prints: for its fill and its stroke, whether the style
// paints it and the ink it prints with, looked up once for every writer.
#pragma once

#include "formats/out/ink.h"
#include "host/types.h"
#include "simhost/document/document.h"

namespace formats {

// The fill or the stroke of a style.
struct Paint {
    bool painted = false; // the style paints it (a stroke only when it has a width)
    Ink ink;              // Kind::None when it is not painted or has no ink
    bool shows() const { return ink.kind != Ink::Kind::None; }
};

struct PaintedStyle {
    HostPathStyle style{}; // as the document has it: rule, width, caps, joins, dashes, colors
    Paint fill, stroke;
};

// RGB converted through managed when it is given (formats/out/ink.h).
PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style,
                           const ColorManagement* managed = nullptr);

} // namespace formats
