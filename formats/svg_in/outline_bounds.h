// The bounding box of outlines in their own space, to the true extents of
// their curves (SVG's bounding box, which objectBoundingBox units span).
#pragma once

#include <optional>
#include <vector>

#include "formats/svg_in/outline.h"

namespace formats::svg {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0; // y downward, as the file's user space
};

// Empty when no outline has an anchor.
std::optional<Box> outline_bounds(const std::vector<Outline>& outlines);

} // namespace formats::svg
