// A path style's stroke as cairo's line settings, for the pictures cairo
// draws (the preview, the separations).
#pragma once

#include <cairo.h>

#include "host/types.h"

namespace formats {

void set_cairo_stroke(cairo_t* cr, const HostStrokeStyle& stroke);

} // namespace formats
