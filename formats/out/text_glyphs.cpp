#include "formats/out/text_glyphs.h"

#include "formats/format_error.h"
#include "simhost/document/font_metrics.h"
#include "simhost/fonts/system/run_shaping.h"

namespace formats {

std::vector<PlateGlyphRun> plate_glyphs(const PlateText& text)
{
    std::vector<PlateGlyphRun> out;
    out.reserve(text.runs.size());
    double pen = 0;
    for (const PlateTextRun& run : text.runs) {
        simhost::fonts::ShapedRun shaped;
        try {
            shaped = simhost::fonts::shape_run(run.font, run.characters, run.size);
        } catch (const simhost::FontMetricsError& error) {
            throw FormatError(error.what());
        }
        PlateGlyphRun glyphs{&run, {}, pen, shaped.advance};
        glyphs.glyphs.reserve(shaped.glyphs.size());
        for (const auto& g : shaped.glyphs) {
            PlateGlyph glyph{g.face, g.glyph, pen + g.x, g.y, g.advance, {}};
            if (g.first_of_cluster && g.cluster_end > g.cluster)
                glyph.text = run.characters.substr(g.cluster, g.cluster_end - g.cluster);
            glyphs.glyphs.push_back(std::move(glyph));
        }
        pen += shaped.advance;
        out.push_back(std::move(glyphs));
    }
    return out;
}

} // namespace formats
