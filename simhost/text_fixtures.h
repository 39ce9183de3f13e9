// A builder of text objects for tests, benchmarks and examples, in the
// manner of fixtures.h: straight into the document's tree, no suite call.
#pragma once

#include <string_view>

#include "host/types.h"
#include "simhost/document/document.h"

namespace simhost::fixtures {

// A point text object of one run, its baseline starting at origin and
// running to the right, on top of the current layer (or inside container).
Art& add_point_text(Document& document, std::string_view characters, HostReal size = 12,
                    HostPoint origin = {0, 0}, Art* container = nullptr);

} // namespace simhost::fixtures
