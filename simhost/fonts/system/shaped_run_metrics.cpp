// Runs measured by shaping them in the font they ask for.  The host's own
// font may still be measured with an AFM file named by
// TESSARION_FONT_METRICS, as the Windows build measures it, so a run can
// be measured as it is there (or, with a file that cannot be read, not at
// all).
#include <cstdlib>

#include "simhost/document/font_metrics.h"
#include "simhost/document/run_metrics.h"
#include "simhost/fonts/system/run_shaping.h"

namespace simhost {

RunMetrics measure_run(const FontRequest& font, std::string_view characters, double size)
{
    static const bool afm_chosen = [] {
        const char* chosen = std::getenv("TESSARION_FONT_METRICS");
        return chosen && *chosen;
    }();
    if (afm_chosen && font.is_host_font()) {
        const FontMetrics& afm = text_font();
        return {afm.advance(characters, size), afm.ascent * size / 1000.0, afm.descent * size / 1000.0};
    }
    const fonts::ShapedRun run = fonts::shape_run(font, characters, size);
    return {run.advance, run.ascent, run.descent};
}

} // namespace simhost
