// A shape's computed style as the host's path style: its paints resolved
// (and listed among the swatches), its lengths scaled from user space to
// the page by line_scale.
#pragma once

#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/style.h"
#include "host/types.h"

namespace formats::svg {

HostPathStyle host_path_style(const Style& style, double line_scale, PaintServers& paints);

} // namespace formats::svg
