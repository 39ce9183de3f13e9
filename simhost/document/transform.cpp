#include "simhost/document/transform.h"

#include "host/art_suites.h"
#include "simhost/document/bounds_cache.h"
#include "simhost/document/document.h"
#include "simhost/document/matrix.h"
#include "simhost/document/placed_data.h"
#include "simhost/document/text_data.h"

namespace simhost {

namespace {

void transform_leaf(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags, bool move_action)
{
    forget_bounds(art);
    if (flags & kHostTransformObjects) {
        const std::size_t grown = art.segments.transform(m, move_action);
        if (art.document) art.document->memory.add(grown);
        if (art.text) transform_text(art, m);
        if (art.placed) art.placed->matrix = then(art.placed->matrix, m);
    }
    if (flags & kHostTransformFillGradients) {
        transform_gradients(art.style.edit(), m);
        if (art.text)
            for (auto& run : art.text->runs) transform_gradients(run.paint, m);
    }
    if ((flags & kHostTransformLineWidths) && art.type != kHostTextArt) art.style.edit().stroke.width *= line_scale;
}

void transform_art(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags, bool move_action)
{
    if (art.is_container()) {
        if (flags & kHostTransformChildren)
            Document::for_each_in(art, [&](Art& inner) {
                if (!inner.is_container())
                    transform_art(inner, m, line_scale, flags & ~kHostTransformChildren, move_action);
            });
        return;
    }
    transform_leaf(art, m, line_scale, flags, move_action);
    if (art.type == kHostPluginArt && art.result)
        transform_art(*art.result, m, line_scale, flags | kHostTransformChildren, move_action);
}

} // namespace

void transform_in_place(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags)
{
    transform_art(art, m, line_scale, flags, false);
}

void move_in_place(Art& art, HostReal dh, HostReal dv)
{
    // Every object the move action moves is moved by the same matrix: paths
    // that share their segments keep it as a shared step.  Gradients move
    // with their art.
    transform_art(art, translation(dh, dv), 1,
                  kHostTransformObjects | kHostTransformFillGradients | kHostTransformChildren, true);
}

} // namespace simhost
