#include "simhost/document/bounds_cache.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "simhost/document/art.h"
#include "simhost/document/geometry.h"

namespace simhost {

namespace {

int messages_open = 0;
// Changes as each message ends, so that nothing kept survives into a time
// when the document may be edited directly.  Never 0, which marks nothing
// kept; after four billion messages it comes round again.
std::uint32_t generation = 1;

// What is kept: one entry for each of a fixed number of slots, chosen by
// the path's address, so that what the cache holds does not grow with the
// document.  The plug-in asks a path's bounds again soon after the first
// time (the distortion measures an object, then transforms it about its
// centre), while its entry is still there.
struct KeptBounds {
    const Art* art = nullptr;
    std::uint32_t generation = 0; // 0: nothing kept
    int32_t options = 0;
    HostRect rect{};
};
constexpr std::size_t kSlots = std::size_t{1} << 12;
std::array<KeptBounds, kSlots> kept;

// Fibonacci hashing of the address: records a fixed stride apart spread
// over every slot.
KeptBounds& slot_of(const Art& art)
{
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(&art);
    return kept[static_cast<std::size_t>(((address >> 3) * 0x9E3779B97F4A7C15ull) >> (64 - 12))];
}

} // namespace

HostErr cached_art_bounds(const Art& art, int32_t options, HostRect* bounds)
{
    const bool keep = messages_open > 0 && art.type == kHostPathArt && bounds;
    KeptBounds& slot = slot_of(art);
    if (keep && !art.disposed && slot.art == &art && slot.generation == generation && slot.options == options) {
        *bounds = slot.rect;
        return kHostNoErr;
    }
    const HostErr error = art_bounds(art, nullptr, options, bounds);
    if (keep && error == kHostNoErr) slot = {&art, generation, options, *bounds};
    return error;
}

void forget_bounds(const Art& art)
{
    KeptBounds& slot = slot_of(art);
    if (slot.art == &art) slot.generation = 0;
}

BoundsKeptForMessage::BoundsKeptForMessage() { ++messages_open; }

BoundsKeptForMessage::~BoundsKeptForMessage()
{
    --messages_open;
    if (++generation == 0) generation = 1;
}

} // namespace simhost
