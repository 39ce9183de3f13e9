// Placeholder until the document's bounds are built.
#include "simhost/document/geometry.h"

namespace simhost {

HostErr art_bounds(const Art&, const HostMatrix*, int32_t, HostRect*) { return kHostNotImplementedErr; }

} // namespace simhost
