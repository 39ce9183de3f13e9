// The outlines of the host's rectangles and ovals, from their four edges.
#pragma once

#include <vector>

#include "host/types.h"

namespace simhost {

// How far along a quarter circle's tangent its bezier handles lie, as a
// fraction of the radius.
inline constexpr HostReal kOvalKappa = 0.5523f;

// The four corners of the rectangle between the edges (given in either
// order): 0 (left, top), 1 (left, bottom), 2 (right, bottom), 3 (right, top);
// reversed runs 0 (left, top), 1 (right, top), 2 (right, bottom),
// 3 (left, bottom).
std::vector<HostPathSegment> rectangle_segments(HostReal top, HostReal left, HostReal bottom, HostReal right,
                                                bool reversed);

// The oval inside the same box: four smooth segments at the middles of its
// edges, starting at the top and running the way the rectangle does.
std::vector<HostPathSegment> oval_segments(HostReal top, HostReal left, HostReal bottom, HostReal right,
                                           bool reversed);

} // namespace simhost
