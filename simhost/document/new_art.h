// Making new art in a document the way the Art suite's NewArt does.
#pragma once

#include "host/types.h"
#include "simhost/document/document.h"

namespace simhost {

// A new empty object of the type placed by the paint order relative to prep.
// Groups, paths, compound paths and text objects can be made; a text object
// gets its text model (one empty run and its text path).  The target layer
// locked or hidden: kHostLockedErr; past the document's memory budget:
// kHostOutOfMemoryErr.
HostErr new_art(Document& document, HostArtType type, HostPaintOrder order, Art* prep, Art** art);

} // namespace simhost
