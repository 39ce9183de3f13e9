// How far the numbers of the plate's art reach from 0: every anchor and
// direction point, clip, text position and size, stroke width and dash a
// PDF content stream would write (placed pictures' matrices too), in
// document points.  NaN when one of
// them is no number at all.
#pragma once

#include "simhost/document/document.h"

namespace formats::pdf {

// Points are measured from origin (a writer that writes them from the
// frame's corner), lengths as they are.
double plate_reach(const simhost::Document& document, HostPoint origin = {0, 0});

} // namespace formats::pdf
