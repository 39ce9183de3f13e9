// Runs measured by shaping them in the font they ask for.
#include "simhost/document/run_metrics.h"
#include "simhost/fonts/system/run_shaping.h"

namespace simhost {

RunMetrics measure_run(const FontRequest& font, std::string_view characters, double size)
{
    const fonts::ShapedRun run = fonts::shape_run(font, characters, size);
    return {run.advance, run.ascent, run.descent};
}

} // namespace simhost
