/*
 * Turns a plate's text into placed glyphs. The layout splits the line into pieces; each visible
 * one is matched to its plate run, shaped on its own, then turned and moved into text space. The
 * result points into text.runs and the document's run data, so both must outlive it.
 */
#include "formats/out/text_glyphs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "formats/format_error.h"
#include "simhost/document/font_metrics.h"
#include "simhost/document/text_layout.h"
#include "simhost/fonts/system/run_shaping.h"

namespace formats {

std::vector<PlateGlyphRun> plate_glyphs(const PlateText& text)
{
    std::vector<PlateGlyphRun> out;
    const simhost::TextData* data = simhost::live_text(text.art);
    if (!data) return out;
    try {
        const std::vector<simhost::TextPiece> pieces = simhost::layout_text(*data);
        out.reserve(pieces.size());
        for (const simhost::TextPiece& piece : pieces) {
            if (piece.first == piece.end || piece.hidden) continue;
            // The plate's runs are the text's runs that hold characters.
            std::size_t index = 0;
            // With the runs AB, an empty one and CD, a piece of CD gets index 1, not 2.
            for (const auto& run : data->runs) {
                if (&run == piece.run) break;
                if (!run.characters.empty()) ++index;
            }
            if (index >= text.runs.size()) continue;
            const PlateTextRun& run = text.runs[index];
            PlateGlyphRun glyphs{&run, piece.run, run.characters.substr(piece.first, piece.end - piece.first), {},
                                 piece.x, piece.y, piece.rotate, piece.advance};
            const simhost::fonts::ShapedRun shaped =
                simhost::fonts::shape_run(run.font, glyphs.characters, run.size);
            const double c = std::cos(piece.rotate * std::numbers::pi / 180);
            const double s = std::sin(piece.rotate * std::numbers::pi / 180);
            const double letter = piece.run->letter_spacing, word = piece.run->word_spacing;
            double spacing = 0;
            glyphs.glyphs.reserve(shaped.glyphs.size());
            for (const auto& g : shaped.glyphs) {
                // Shaped positions count from the piece's origin. For a piece at 100, 20 turned by
                // 90 degrees, a glyph at h 10, v 0 lands at 100, 30.
                const double h = g.x + spacing, v = g.y;
                PlateGlyph glyph{g.face, g.glyph, piece.x + h * c - v * s, piece.y + h * s + v * c, g.advance,
                                 piece.rotate, {}};
                // Spacing grows after this glyph's position is taken, so it moves only the glyphs
                // that follow. The glyph's own advance stays as shaped, without the spacing.
                if (g.first_of_cluster && g.cluster_end > g.cluster) {
                    glyph.text = glyphs.characters.substr(g.cluster, g.cluster_end - g.cluster);
                    if (letter != 0 || word != 0)
                        spacing += letter * static_cast<double>(simhost::character_offsets(glyph.text).size()) +
                                   word * static_cast<double>(std::count(glyph.text.begin(), glyph.text.end(), ' '));
                }
                glyphs.glyphs.push_back(std::move(glyph));
            }
            out.push_back(std::move(glyphs));
        }
    } catch (const simhost::FontMetricsError& error) {
        // Callers then have one kind of error to catch, whether layout or shaping raised it.
        throw FormatError(error.what());
    }
    return out;
}

} // namespace formats
