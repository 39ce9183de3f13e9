// The basic shapes as outlines, drawn the way SVG defines them (each starts
// where SVG's equivalent path starts and runs the same way).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/svg_in/outline.h"

namespace formats::svg {

// rx, ry: negative means not given (SVG's auto).
Outline rect_outline(double x, double y, double width, double height, double rx, double ry);
Outline ellipse_outline(double cx, double cy, double rx, double ry);
Outline line_outline(Point a, Point b);
// A points attribute.  False with the reason in error when a number cannot
// be read or the count is odd; the outline is then the points read before
// the fault, as SVG draws it.
bool points_outline(std::string_view points, bool closed, Outline& outline, std::string& error);

} // namespace formats::svg
