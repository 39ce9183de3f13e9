// The numbers the document can hold.  Its reals are single precision,
// which place a point to a whole point only up to 2^24 pt (about 5.9 km)
// from the origin; past that, or where the file's arithmetic has run out
// of numbers (an infinity, or no number at all), the element is refused by
// name rather than turned into an infinity or a coordinate the document
// cannot tell from its neighbours.
#pragma once

#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/outline.h"
#include "host/types.h"

namespace formats::svg {

inline constexpr double kDocumentReach = 16'777'216; // points either way of the origin

// The value for the document; refuses the file at node when it cannot hold it.
HostReal document_real(double value, const xmlNode* node);

// Refuses the file at node unless every anchor and direction point is one
// the document holds.
void check_outlines(const std::vector<Outline>& outlines, const xmlNode* node);

// Refuses the file at node unless each real of the style (widths, dashes,
// miter limit) is one the document holds.
void check_style(const HostPathStyle& style, const xmlNode* node);

// Refuses the file at node unless the matrix maps into what the document holds.
void check_matrix(const HostMatrix& matrix, const xmlNode* node);

} // namespace formats::svg
