// AI Path: the segments and the closed flag of a path.
#include <algorithm>
#include <utility>

#include "simhost/document/bounds_cache.h"
#include "simhost/document/document_memory.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// The largest int16_t, the type in which this suite passes segment counts and indices.
constexpr int kMaxSegments = 32767;

// Null both for a handle that as_art does not resolve and for art of another type, so callers test
// one pointer.
Art* as_path(HostArtRef ref)
{
    Art* art = as_art(ref);
    return art && art->type == kHostPathArt ? art : nullptr;
}

// Whether the run of count segments from index lies within the path.
bool within(const Art& path, int16_t index, int16_t count)
{
    // The sign tests come first, since a negative index cast to size_t would turn huge. With 5
    // segments, index 3 and count 2 pass (5 <= 5), index 4 and count 2 fail (6 > 5), and index 5
    // with count 0 passes as an empty run at the end.
    return index >= 0 && count >= 0 && static_cast<std::size_t>(index) + count <= path.segments.size();
}

// Gives a path whose segments it shares with a copy segments of its own,
// counted against the document's budget, before they are written.
HostErr own_segments(Art& path)
{
    if (!path.segments.shared()) return kHostNoErr;
    DocumentMemory& memory = path.document()->memory;
    const std::size_t bytes = segment_bytes(path.segments.size());
    // The budget is asked before own() makes the copy, so a refusal leaves the segments shared and
    // unchanged.
    if (!memory.fits(bytes)) return kHostOutOfMemoryErr;
    path.segments.own();
    memory.add(bytes);
    return kHostNoErr;
}

// A new segment of a grown path: a corner at the origin.
constexpr HostPathSegment kOriginCorner{{0, 0}, {0, 0}, {0, 0}, true};

// A call on the path the handle names; a handle that names no path is a bad
// parameter.
template <typename... Args, typename Act>
HostErr with_path(std::string_view op, std::tuple<const Args&...> shown, HostArtRef ref, Act&& act) noexcept
{
    // The handle is resolved inside the host_call and act runs only with a path, so the lambdas
    // below need no null test for it.
    return host_call(op, shown, [&] {
        Art* path = as_path(ref);
        return path ? act(*path) : kHostBadParameterErr;
    });
}

HostErr HOST_API GetPathSegmentCount(HostArtRef ref, int16_t* count)
{
    return with_path("Path.GetPathSegmentCount", args(ref), ref, [&](Art& path) {
        if (!count) return kHostBadParameterErr;
        *count = static_cast<int16_t>(path.segments.size());
        return kHostNoErr;
    });
}

HostErr HOST_API SetPathSegmentCount(HostArtRef ref, int16_t count)
{
    return with_path("Path.SetPathSegmentCount", args(ref, count), ref, [&](Art& path) {
        if (count < 0 || count > kMaxSegments) return kHostBadParameterErr;
        // Only growth is counted: from 4 segments to 6 it is 6 - 4 = 2, from 6 to 4 it is 4 - 4 =
        // 0. Subtracting the smaller of the two sizes keeps the unsigned result from wrapping.
        const auto grown = static_cast<std::size_t>(count) - std::min(path.segments.size(), static_cast<std::size_t>(count));
        DocumentMemory& memory = path.document()->memory;
        if (!memory.fits(segment_bytes(grown))) return kHostOutOfMemoryErr;
        if (HostErr error = own_segments(path)) return error;
        forget_bounds(path);
        // Shrinking drops segments from the end; growing appends corners and leaves the existing
        // segments as they are.
        path.segments.resize(static_cast<std::size_t>(count), kOriginCorner);
        memory.add(segment_bytes(grown));
        return kHostNoErr;
    });
}

HostErr HOST_API GetPathSegments(HostArtRef ref, int16_t index, int16_t count, HostPathSegment* segments)
{
    return with_path("Path.GetPathSegments", args(ref, index, count), ref, [&](Art& path) {
        if (!within(path, index, count) || (count > 0 && !segments)) return kHostBadParameterErr;
        std::as_const(path.segments).copy_out(static_cast<std::size_t>(index), static_cast<std::size_t>(count), segments);
        return kHostNoErr;
    });
}

HostErr HOST_API SetPathSegments(HostArtRef ref, int16_t index, int16_t count, const HostPathSegment* segments)
{
    return with_path("Path.SetPathSegments", args(ref, index, count), ref, [&](Art& path) {
        if (!within(path, index, count) || (count > 0 && !segments)) return kHostBadParameterErr;
        // Without segments of its own, the write below would also change the copy that shares
        // them.
        if (HostErr error = own_segments(path)) return error;
        forget_bounds(path);
        std::copy_n(segments, count, path.segments.begin() + index);
        return kHostNoErr;
    });
}

HostErr HOST_API GetPathClosed(HostArtRef ref, HostBool* closed)
{
    return with_path("Path.GetPathClosed", args(ref), ref, [&](Art& path) {
        if (!closed) return kHostBadParameterErr;
        *closed = path.closed;
        return kHostNoErr;
    });
}

HostErr HOST_API SetPathClosed(HostArtRef ref, HostBool closed)
{
    return with_path("Path.SetPathClosed", args(ref, closed), ref, [&](Art& path) {
        forget_bounds(path);
        // A nonzero value of whatever size is stored as true. The flag is not part of the shared
        // segments, so own_segments is not needed.
        path.closed = closed != 0;
        return kHostNoErr;
    });
}

HostErr HOST_API DeletePathSegments(HostArtRef ref, int16_t index, int16_t count)
{
    return with_path("Path.DeletePathSegments", args(ref, index, count), ref, [&](Art& path) {
        if (!within(path, index, count)) return kHostBadParameterErr;
        // All segments are copied first, even those about to go, so deleting from a path that
        // shares them can answer kHostOutOfMemoryErr.
        if (HostErr error = own_segments(path)) return error;
        forget_bounds(path);
        // Taken after own_segments, because an earlier iterator would point into the shared
        // segments.
        auto first = path.segments.begin() + index;
        path.segments.erase(first, first + count);
        return kHostNoErr;
    });
}

} // namespace

const HostPathSuite* path_suite()
{
    // The entries are matched to the fields of HostPathSuite by position, so their order must
    // follow that struct.
    static const HostPathSuite suite = {GetPathSegmentCount, SetPathSegmentCount, GetPathSegments,
                                        SetPathSegments,     GetPathClosed,       SetPathClosed,
                                        DeletePathSegments};
    return &suite;
}

} // namespace simhost
