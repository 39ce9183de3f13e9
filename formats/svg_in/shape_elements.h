// The outlines of the shape elements (path, rect, circle, ellipse, line,
// polyline, polygon) from their attributes, in the element's user space.
#pragma once

#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/outline.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/viewport.h"

namespace formats::svg {

// False for an element that is not a shape.  A shape of no size adds no
// outline; an attribute that cannot be read refuses the file.
bool shape_outlines(xmlNode* node, const Style& style, const Viewport& viewport, std::vector<Outline>& outlines);

} // namespace formats::svg
