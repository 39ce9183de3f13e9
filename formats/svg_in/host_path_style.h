// A shape's computed style as the host's path style: its paints resolved
// (and listed among the swatches), its lengths scaled from user space to
// the page by line_scale.  Given the art's frame, a gradient is placed on
// the art; without one it paints as its first stop.
#pragma once

#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/style.h"
#include "host/types.h"

namespace formats::svg {

HostPathStyle host_path_style(const Style& style, double line_scale, PaintServers& paints,
                              const PaintServers::ArtFrame* frame = nullptr);

} // namespace formats::svg
