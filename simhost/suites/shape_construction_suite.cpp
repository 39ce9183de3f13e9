// AI Shape Construction: rectangles and ovals from their edges, as new paths
// on top of the current layer in the host's current paint style.
#include <cmath>

#include "simhost/document/document_memory.h"
#include "simhost/document/new_art.h"
#include "simhost/document/shapes.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

using Outline = std::vector<HostPathSegment> (*)(HostReal, HostReal, HostReal, HostReal, bool);

// A call that makes a new path of the outline's segments.
HostErr new_shape(std::string_view op, Outline outline, HostReal top, HostReal left, HostReal bottom, HostReal right,
                  HostBool reversed, HostArtRef* art) noexcept
{
    // Cleared before the call starts, so a caller that ignores the error finds null instead of a
    // stale handle.
    if (art) *art = nullptr;
    return host_call(op, args(top, left, bottom, right, reversed), [&] {
        if (!art) return kHostBadParameterErr;
        // An infinite or NaN edge is refused here, before the outline function can carry it into
        // the segments.
        if (!std::isfinite(top) || !std::isfinite(left) || !std::isfinite(bottom) || !std::isfinite(right))
            return kHostBadParameterErr;
        SimHost& host = SimHost::current();
        if (!host.has_document()) return kHostCantErr;
        Document& document = host.document();
        auto segments = outline(top, left, bottom, right, reversed != 0);
        // The object and its segments are checked as one sum, so a refusal comes before a new path
        // is in the document.
        if (!document.memory.fits(kNewArtBytes + segment_bytes(segments.size()))) return kHostOutOfMemoryErr;
        document.memory.add(segment_bytes(segments.size()));
        Art* made = nullptr;
        if (HostErr error = new_art(document, kHostPathArt, kHostPlaceAboveAll, nullptr, &made)) return error;
        // The move may empty the local vector, so its size has to be counted before this point.
        made->segments = std::move(segments);
        made->closed = true;
        made->style = document.shape_style;
        *art = to_ref(made);
        return kHostNoErr;
    });
}

HostErr HOST_API NewRect(HostReal top, HostReal left, HostReal bottom, HostReal right, HostBool reversed,
                         HostArtRef* art)
{
    // NewRect and NewOval differ only in the recorded name and the outline function; checks,
    // memory, placement and style are those of new_shape.
    return new_shape("ShapeConstruction.NewRect", rectangle_segments, top, left, bottom, right, reversed, art);
}

HostErr HOST_API NewOval(HostReal top, HostReal left, HostReal bottom, HostReal right, HostBool reversed,
                         HostArtRef* art)
{
    return new_shape("ShapeConstruction.NewOval", oval_segments, top, left, bottom, right, reversed, art);
}

} // namespace

const HostShapeConstructionSuite* shape_construction_suite()
{
    // Both functions have the same signature, so swapping them would still compile and hand out
    // ovals for rectangles.
    static const HostShapeConstructionSuite suite = {NewRect, NewOval};
    return &suite;
}

} // namespace simhost
