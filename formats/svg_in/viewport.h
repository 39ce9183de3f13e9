// Viewports: the root's size and viewBox, which make the page, and the
// viewBox of a nested svg or of a symbol a use shows, fitted into the size
// given as preserveAspectRatio says.  Percent lengths refer to the nearest
// viewport.
#pragma once

#include <optional>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/style.h"

namespace formats::svg {

// The size percent lengths refer to, in user units.
struct Viewport {
    double width = 0, height = 0;
    // What a percent of a length that is neither across nor down refers to
    // (a circle's radius): the diagonal over the root of two.
    double diagonal() const;
};

struct RootViewport {
    double width_px = 0, height_px = 0; // the drawing's size: the page
    Viewport user;                      // the view box's size, else the drawing's
};

// The root's size (a missing size takes the view box's); a drawing with
// no size refuses the file.
RootViewport root_viewport(xmlNode* root);

// Maps the element's viewBox into a viewport of width x height at the
// origin; the identity when it has none.
Affine viewport_map(xmlNode* node, double width, double height);

// A viewport an element establishes (a nested svg, a symbol a use shows):
// its rectangle in the user space of the element's parent, and the user
// space and percentages of what it holds.
struct ViewportBox {
    double x = 0, y = 0, width = 0, height = 0;
    Affine inner;      // the content's user space in the parent's
    Viewport content;  // what the content's percentages refer to
    // Drawn at all: a viewport of no area shows nothing.
    bool shows() const { return width > 0 && height > 0; }
};

// What percentages refer to inside node's viewport of width x height: its
// view box, else that size.
Viewport content_viewport(xmlNode* node, double width, double height);

// The size a use gives the svg or symbol it shows, where it gives one.
struct ViewportSize {
    std::optional<double> width, height;
};

// A nested svg: its x, y, width and height (100% when not given, or the
// sizes a use gives), its viewBox fitted into them.
ViewportBox nested_svg_viewport(xmlNode* svg, const Style& style, const Viewport& viewport,
                                const ViewportSize& from_use = {});
// A symbol within the use that shows it: the use's width and height (100%
// when not given), the symbol's viewBox fitted into them.  x and y are the
// use's, applied by the use itself.
ViewportBox symbol_viewport(xmlNode* use, xmlNode* symbol, const Style& use_style, const Viewport& viewport);

} // namespace formats::svg
