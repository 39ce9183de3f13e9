// A stroke under a map that does not keep its width the same in every
// direction (a non-uniform scale, a skew) is drawn as its outline: the
// stroke is built in the element's own user space, where SVG gives its
// width, caps, joins and dashes, then mapped to the page with its element.
// The document then holds a filled shape that every output prints as
// drawn, and that the host measures, moves and distorts as geometry.
#pragma once

#include <stdexcept>
#include <vector>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/style.h"

namespace formats::svg {

// Whether ctm scales every direction alike (rotations and mirrors allowed),
// so that a stroke keeps one width on the page.
bool keeps_stroke_width(const Affine& ctm);

// A stroke cut from more pieces (its sides, dashes, joins and caps), or
// pieces of more points, than one outline may take: cutting them takes time
// out of all proportion to the file (a dotted line a million units long, a
// curve magnified and skewed into thousands of edges lying over each
// other), as uniting n crossing edges costs up to the square of n.  Its
// reader prints the stroke another way.  A stroke far wider than its
// curves bend folds its sides over each other at every edge: 39,000 points
// of it took Clipper half a minute, 16,000 some five seconds.
struct StrokeOutlineLimit : std::length_error {
    using std::length_error::length_error;
};
constexpr std::size_t kMaxOutlinePieces = 20'000, kMaxOutlinePoints = 16'000; // as its message says

// The area the stroke of outlines (in user space) covers, mapped to the
// page by ctm: outer edges and holes, to be filled by the nonzero rule.
// Curves are flattened to within 0.005 pt on the page.
std::vector<Outline> stroke_outline(const std::vector<Outline>& outlines, const Style& style, const Affine& ctm);

} // namespace formats::svg
