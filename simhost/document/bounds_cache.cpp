#include "simhost/document/bounds_cache.h"

#include "simhost/document/art.h"
#include "simhost/document/geometry.h"

namespace simhost {

namespace {

int messages_open = 0;
// Changes as each message ends, so that nothing kept survives into a time
// when the document may be edited directly.  Never 0, which marks nothing
// kept; after four billion messages it comes round again.
std::uint32_t generation = 1;

} // namespace

HostErr cached_art_bounds(const Art& art, int32_t options, HostRect* bounds)
{
    const bool keep = messages_open > 0 && art.type == kHostPathArt && bounds;
    if (keep && !art.disposed && art.cached_bounds.generation == generation && art.cached_bounds.options == options) {
        *bounds = art.cached_bounds.rect;
        return kHostNoErr;
    }
    const HostErr error = art_bounds(art, nullptr, options, bounds);
    if (keep && error == kHostNoErr) art.cached_bounds = {generation, options, *bounds};
    return error;
}

void forget_bounds(const Art& art) { art.cached_bounds.generation = 0; }

BoundsKeptForMessage::BoundsKeptForMessage() { ++messages_open; }

BoundsKeptForMessage::~BoundsKeptForMessage()
{
    --messages_open;
    if (++generation == 0) generation = 1;
}

} // namespace simhost
