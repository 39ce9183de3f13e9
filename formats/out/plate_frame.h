// The area every output shows: the visible bounds of all the art that
// prints (not hidden, on visible layers), with a margin round it.
#pragma once

#include <optional>

#include "host/types.h"
#include "simhost/document/document.h"

namespace formats {

inline constexpr HostReal kPlateMargin = 18; // points

// The visible bounds of all the art that prints; nothing when none does.
std::optional<HostRect> printing_bounds(simhost::Document& document);

// The page when nothing prints.
HostRect plate_frame(simhost::Document& document, HostReal margin = kPlateMargin);

} // namespace formats
