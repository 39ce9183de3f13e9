// AI Transform Art: applying a matrix to an object of the document.
#include <cmath>

#include "simhost/document/text_data.h"
#include "simhost/document/transform.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

bool finite(const HostMatrix& m)
{
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

// A layer's root is no object of the document; every other art is, and so
// are the handles of a live text (its runs and its text path's art).
bool transformable(const Art& art)
{
    if (art.layer && art.layer->root == &art) return false;
    if (art.text()) return live_text(art) != nullptr;
    return true;
}

HostErr HOST_API TransformArt(HostArtRef ref, const HostMatrix* matrix, HostReal line_scale, int32_t flags)
{
    return host_call("TransformArt.TransformArt", args(ref, line_scale, flags), [&] {
        Art* art = as_art(ref);
        if (!art || !matrix || !transformable(*art)) return kHostBadParameterErr;
        // A matrix or line scale that is not a number would spoil the document.
        if (!finite(*matrix)) return kHostBadParameterErr;
        if ((flags & kHostTransformLineWidths) && !(std::isfinite(line_scale) && line_scale >= 0))
            return kHostBadParameterErr;
        transform_in_place(*art, *matrix, line_scale, flags);
        return kHostNoErr;
    });
}

} // namespace

const HostTransformArtSuite* transform_art_suite()
{
    static const HostTransformArtSuite suite = {TransformArt};
    return &suite;
}

} // namespace simhost
