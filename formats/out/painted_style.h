// A path style as it prints: for its fill and its stroke, whether the style
// paints it, the ink it prints with (or the gradient, with the ink of each
// stop) and its opacity, looked up once for every writer.
#pragma once

#include <memory>
#include <vector>

#include "formats/out/ink.h"
#include "host/types.h"
#include "simhost/document/document.h"

namespace formats {

// A gradient as it prints: the document's gradient, where it lies on the
// page, and the ink of each of its stops.
struct PaintGradient {
    const simhost::Gradient* gradient = nullptr;
    HostGradientComponents placement{};
    std::vector<Ink> stop_inks; // one for each of gradient->stops
};

// The fill or the stroke of a style.
struct Paint {
    bool painted = false; // the style paints it (a stroke only when it has a width)
    Ink ink;              // Kind::None when it is not painted, has no ink or is a gradient
    // Set when it paints with a gradient; shared, so that a paint without
    // one costs its writers nothing more to copy.
    std::shared_ptr<const PaintGradient> gradient;
    double opacity = 1;   // 0 shows nothing
    bool shows() const { return (ink.kind != Ink::Kind::None || gradient) && opacity > 0; }
    bool is_gradient() const { return gradient != nullptr; }
};

struct PaintedStyle {
    HostPathStyle style{}; // as the document has it: rule, width, caps, joins, dashes, colors
    Paint fill, stroke;
};

// RGB converted through managed when it is given (formats/out/ink.h).
PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style,
                           const ColorManagement* managed = nullptr);
// As painted_style, the fill and stroke at the opacities of transparency.
PaintedStyle painted_style(const simhost::Document& document, const HostPathStyle& style,
                           const simhost::Transparency& transparency, const ColorManagement* managed = nullptr);

} // namespace formats
