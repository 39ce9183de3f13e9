// Where a shape's markers go: the vertices of its drawing commands (each
// command's end; a close adds one at the figure's start), each with the
// angle "auto" orients a marker by — the bisector of the directions in and
// out, as SVG defines them, the single one at an open end.
#pragma once

#include <vector>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/outline.h"

namespace formats::svg {

struct MarkerVertex {
    Point p;
    double angle = 0; // radians, in the shape's user space
};

// The vertices of all figures in order: the first takes marker-start, the
// last marker-end, the others marker-mid.
std::vector<MarkerVertex> marker_vertices(const std::vector<Outline>& outlines);

} // namespace formats::svg
