// Transforming art in place, as the host's Transform Art suite and its
// move actions do.
#pragma once

#include "host/types.h"
#include "simhost/document/art.h"

namespace simhost {

// Applies m to art.  With kHostTransformLineWidths stroke widths are
// multiplied by line_scale.  Without kHostTransformChildren a group or
// compound path keeps its members where they are (only its own state would
// change, and it has none of its own); with it, every member is transformed.
// A text object, placed image or plug-in object always moves with all it
// holds.
void transform_in_place(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags);

// Moves art and everything in it by (dh, dv): what the move action does.
void move_in_place(Art& art, HostReal dh, HostReal dv);

} // namespace simhost
