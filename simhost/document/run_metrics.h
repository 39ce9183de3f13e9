// How far a run of text advances and how high and deep it stands, in
// points: what the host measures a text with.
//
// Two builds answer it.  With the system's font libraries (Linux) the run's
// font is looked up through fontconfig and the run shaped with HarfBuzz
// over FreeType (fonts/system/); the outputs draw the same glyphs where the
// same shaping puts them.  Without them (the Windows build) every run is
// measured with the AFM metrics of the host's text font (font_metrics.h).
#pragma once

#include <string_view>

#include "simhost/document/font_request.h"

namespace simhost {

struct RunMetrics {
    double advance = 0; // along the baseline
    double ascent = 0;  // above the baseline, positive
    double descent = 0; // below it, negative
};

// The metrics of the characters (UTF-8) set in the font at size points.
// Throws FontMetricsError when the font the host falls back to cannot be
// read.
RunMetrics measure_run(const FontRequest& font, std::string_view characters, double size);

} // namespace simhost
