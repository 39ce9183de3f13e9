// The document's ruler units: those asked for, else Inkscape's document
// units, else the unit of the root's width; the document's own otherwise.
#pragma once

#include <cstdint>
#include <optional>

#include <libxml/tree.h>

#include "simhost/document/document.h"

namespace formats::svg {

void read_ruler_units(simhost::Document& document, const xmlNode* root, const xmlNode* namedview,
                      std::optional<int16_t> asked);

} // namespace formats::svg
