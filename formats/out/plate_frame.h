// The area every output shows: the visible bounds of all the art that
// prints (not hidden, on visible layers), with a margin round it.
#pragma once

#include "host/types.h"
#include "simhost/document/document.h"

namespace formats {

inline constexpr HostReal kPlateMargin = 18; // points

// The page when nothing prints.
HostRect plate_frame(simhost::Document& document, HostReal margin = kPlateMargin);

} // namespace formats
