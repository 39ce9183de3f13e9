// Runs measured with the host's AFM text font, whatever font they ask for:
// the build without the system's font libraries.
#include "simhost/document/font_metrics.h"
#include "simhost/document/run_metrics.h"

namespace simhost {

RunMetrics measure_run(const FontRequest&, std::string_view characters, double size)
{
    const FontMetrics& font = text_font();
    return {font.advance(characters, size), font.ascent * size / 1000.0, font.descent * size / 1000.0};
}

} // namespace simhost
