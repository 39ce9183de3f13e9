#include "simhost/document/transform.h"

#include "host/art_suites.h"
#include "simhost/document/bounds_cache.h"
#include "simhost/document/document.h"
#include "simhost/document/matrix.h"
#include "simhost/document/placed_data.h"
#include "simhost/document/text_data.h"

namespace simhost {

namespace {

void transform_leaf(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags)
{
    forget_bounds(art);
    if (flags & kHostTransformObjects) {
        for (auto& s : art.segments) {
            s.p = apply(m, s.p);
            s.in = apply(m, s.in);
            s.out = apply(m, s.out);
        }
        if (art.text) transform_text(art, m);
        if (art.placed) art.placed->matrix = then(art.placed->matrix, m);
    }
    if (flags & kHostTransformFillGradients) {
        transform_gradients(art.style, m);
        if (art.text)
            for (auto& run : art.text->runs) transform_gradients(run.paint, m);
    }
    if ((flags & kHostTransformLineWidths) && art.type != kHostTextArt) art.style.stroke.width *= line_scale;
}

} // namespace

void transform_in_place(Art& art, const HostMatrix& m, HostReal line_scale, int32_t flags)
{
    if (art.is_container()) {
        if (flags & kHostTransformChildren)
            Document::for_each_in(art, [&](Art& inner) {
                if (!inner.is_container()) transform_in_place(inner, m, line_scale, flags & ~kHostTransformChildren);
            });
        return;
    }
    transform_leaf(art, m, line_scale, flags);
    if (art.type == kHostPluginArt && art.result) transform_in_place(*art.result, m, line_scale, flags | kHostTransformChildren);
}

void move_in_place(Art& art, HostReal dh, HostReal dv)
{
    transform_in_place(art, translation(dh, dv), 1,
                       kHostTransformObjects | kHostTransformFillGradients | kHostTransformChildren);
}

} // namespace simhost
