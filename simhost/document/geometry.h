// Bounds of art, as the host measures them.
#pragma once

#include "host/types.h"
#include "simhost/document/art.h"

namespace simhost {

// The bounds of art under the options (kHostGeometricBounds: the outline;
// kHostVisibleBounds: grown by half the stroke width where stroked), after m
// when given.  Curves give their true extents; containers the union of their
// members.  Answers kHostCantErr when there is nothing to measure.
HostErr art_bounds(const Art& art, const HostMatrix* m, int32_t options, HostRect* bounds);

} // namespace simhost
