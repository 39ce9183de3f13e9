// An element's opacities as the document's transparency: opacity for the
// object composed as one; for what paints, fill-opacity and stroke-opacity
// times the alpha of a paint's color (#rgba, rgba(), hsla(), transparent).
#pragma once

#include "formats/svg_in/style.h"
#include "simhost/document/gradient.h"

namespace formats::svg {

simhost::Transparency transparency_of(const Style& style);

} // namespace formats::svg
