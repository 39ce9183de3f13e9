// What every plate writer reads of an art object the same way.
#pragma once

#include "host/types.h"
#include "simhost/document/art.h"

namespace formats {

// The style a path or compound path paints with: a compound path paints
// with its members' style, which they share.
const HostPathStyle& style_of(const simhost::Art& art);

// The member of a clipping group whose outline clips the rest, or null.
const simhost::Art* clip_member(const simhost::Art& group);

} // namespace formats
