// Viewports: the root's size and viewBox, which make the page, and the
// viewBox of a nested svg or of a symbol a use shows, fitted into the size
// given as preserveAspectRatio says.  Percent lengths everywhere refer to
// the root's viewport.
#pragma once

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

// A nested svg's user space in the parent's, ctm: its x and y, then its
// viewBox into its width and height (100% when not given).
Affine nested_svg_space(xmlNode* svg, const Style& style, const Viewport& viewport, const Affine& ctm);
// A symbol's user space within the use that shows it: its viewBox into the
// use's width and height (100% when not given).
Affine symbol_map(xmlNode* use, xmlNode* symbol, const Style& use_style, const Viewport& viewport);

} // namespace formats::svg
