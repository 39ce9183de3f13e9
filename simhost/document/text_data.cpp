/*
 * Builds, copies, measures and transforms the model behind a text object. One TextData is shared
 * by the text object and the handles of its runs and path, and it points back at them with plain
 * pointers. Bounds and transforms start from whichever handle they are given, go through live_text
 * to that shared model, and combine its placement with a layout kept in the text's own space.
 */
#include "simhost/document/text_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "simhost/document/document.h"
#include "simhost/document/run_metrics.h"
#include "simhost/document/text_layout.h"
#include "simhost/document/matrix.h"

namespace simhost {

namespace {

Art& make_handle(Document& document, const std::shared_ptr<TextData>& data)
{
    Art& handle = document.make(kHostTextArt);
    handle.set_text(data);
    return handle;
}

} // namespace

// Matches by address, so the text object and the path's handle give null. The pointer is into runs
// and goes stale when that vector grows.
TextRunData* TextData::run(const Art* art)
{
    const auto found = std::find_if(runs.begin(), runs.end(), [art](const TextRunData& r) { return r.art == art; });
    return found != runs.end() ? &*found : nullptr;
}

HostPathStyle default_text_paint()
{
    HostPathStyle paint = blank_path_style();
    paint.fill_paint = true;
    paint.fill.color.kind = kHostFourColor;
    paint.fill.color.c.four = {0, 0, 0, 1};
    return paint;
}

void make_text(Document& document, Art& text)
{
    auto data = std::make_shared<TextData>();
    data->object = &text;
    data->runs.push_back({&make_handle(document, data), "", kDefaultFontSize, default_text_paint()});
    data->path.art = &make_handle(document, data);
    // Moved in last: each make_handle call above needs data still set to share it.
    text.set_text(std::move(data));
}

// The new handles already share the returned model, but copy does not: the caller must give it to
// copy.
std::shared_ptr<TextData> clone_text(Document& document, const TextData& text, Art& copy)
{
    auto data = std::make_shared<TextData>();
    data->object = &copy;
    data->placement = text.placement;
    data->anchor = text.anchor;
    data->runs.reserve(text.runs.size());
    for (const TextRunData& run : text.runs) {
        TextRunData own = run;
        // The copied run still names the source's handle; without this, run() on the new model
        // would not find its own.
        own.art = &make_handle(document, data);
        data->runs.push_back(std::move(own));
    }
    data->path.art = &make_handle(document, data);
    return data;
}

TextData* live_text(const Art& art)
{
    TextData* data = art.text().get();
    // Disposing the text object ends every handle at once, while disposing a run's handle ends
    // only that one.
    if (!data || art.disposed || !data->object || data->object->disposed) return nullptr;
    return data;
}

std::vector<RunLayout> layout_runs(const TextData& text)
{
    // Each run's pieces, from the first's start to the last's end.
    std::vector<RunLayout> layout;
    layout.reserve(text.runs.size());
    for (const TextPiece& piece : layout_text(text)) {
        if (layout.empty() || layout.back().run != piece.run) {
            layout.push_back({piece.run, piece.x, piece.advance});
        } else {
            // Measured from the run's start, so gaps between pieces count: offset 10 and a last
            // piece at 35 advancing 5 give 30.
            layout.back().width = piece.x + piece.advance - layout.back().offset;
        }
    }
    return layout;
}

HostRect line_box(const TextData& text)
{
    double left = 0, right = 0, ascent = 0, descent = 0;
    bool first = true;
    for (const TextPiece& piece : layout_text(text)) {
        if (piece.hidden) continue;
        // The piece's box, turned about its origin.
        const double c = std::cos(piece.rotate * std::numbers::pi / 180), s = std::sin(piece.rotate * std::numbers::pi / 180);
        for (const auto& [h, v] : {std::pair{0.0, piece.ascent}, std::pair{piece.advance, piece.ascent},
                                   std::pair{0.0, piece.descent}, std::pair{piece.advance, piece.descent}}) {
            // At 90 degrees, corner (10, 8) of a piece at the origin lands at (-8, 10).
            const double x = piece.x + h * c - v * s, y = piece.y + h * s + v * c;
            // Seeding from a real corner keeps the origin out of the box when the text stands away
            // from it. With no visible piece the box stays all zero.
            if (first) {
                left = right = x;
                ascent = descent = y;
                first = false;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            ascent = std::max(ascent, y);
            descent = std::min(descent, y);
        }
    }
    return {static_cast<HostReal>(left), static_cast<HostReal>(ascent), static_cast<HostReal>(right),
            static_cast<HostReal>(descent)};
}

bool text_bounds(const Art& art, int32_t, HostRect* bounds)
{
    const TextData* text = live_text(art);
    if (!text || !bounds) return false;
    const HostRect box = line_box(*text);
    const HostMatrix& m = text->placement;
    HostRect out{};
    bool first = true;
    for (HostPoint corner : {HostPoint{box.left, box.top}, HostPoint{box.right, box.top},
                             HostPoint{box.left, box.bottom}, HostPoint{box.right, box.bottom}}) {
        // All four corners are mapped because a turn can make any of them the extreme one.
        const HostPoint p = apply(m, corner);
        if (first) {
            out = {p.h, p.v, p.h, p.v};
            first = false;
            continue;
        }
        out.left = std::min(out.left, p.h);
        out.right = std::max(out.right, p.h);
        out.top = std::max(out.top, p.v);
        out.bottom = std::min(out.bottom, p.v);
    }
    *bounds = out;
    return true;
}

void transform_text(Art& art, const HostMatrix& m)
{
    // Each call composes m again, so passing two handles of one text applies it twice.
    if (TextData* text = live_text(art)) text->placement = then(text->placement, m);
}

} // namespace simhost
