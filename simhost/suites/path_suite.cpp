// AI Path: the segments and the closed flag of a path.
#include <algorithm>

#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

constexpr int kMaxSegments = 32767;

Art* as_path(HostArtRef ref)
{
    Art* art = as_art(ref);
    return art && art->type == kHostPathArt ? art : nullptr;
}

// Whether the run of count segments from index lies within the path.
bool within(const Art& path, int16_t index, int16_t count)
{
    return index >= 0 && count >= 0 && static_cast<std::size_t>(index) + count <= path.segments.size();
}

// A new segment of a grown path: a corner at the origin.
constexpr HostPathSegment kOriginCorner{{0, 0}, {0, 0}, {0, 0}, true};

HostErr HOST_API GetPathSegmentCount(HostArtRef ref, int16_t* count)
{
    if (HostErr e = enter("Path.GetPathSegmentCount", ref)) return e;
    Art* path = as_path(ref);
    if (!path || !count) return kHostBadParameterErr;
    *count = static_cast<int16_t>(path->segments.size());
    return kHostNoErr;
}

HostErr HOST_API SetPathSegmentCount(HostArtRef ref, int16_t count)
{
    if (HostErr e = enter("Path.SetPathSegmentCount", ref, count)) return e;
    Art* path = as_path(ref);
    if (!path || count < 0 || count > kMaxSegments) return kHostBadParameterErr;
    return guarded([&] {
        forget_bounds(*path);
        path->segments.resize(static_cast<std::size_t>(count), kOriginCorner);
        return kHostNoErr;
    });
}

HostErr HOST_API GetPathSegments(HostArtRef ref, int16_t index, int16_t count, HostPathSegment* segments)
{
    if (HostErr e = enter("Path.GetPathSegments", ref, index, count)) return e;
    Art* path = as_path(ref);
    if (!path || !within(*path, index, count) || (count > 0 && !segments)) return kHostBadParameterErr;
    std::copy_n(path->segments.begin() + index, count, segments);
    return kHostNoErr;
}

HostErr HOST_API SetPathSegments(HostArtRef ref, int16_t index, int16_t count, const HostPathSegment* segments)
{
    if (HostErr e = enter("Path.SetPathSegments", ref, index, count)) return e;
    Art* path = as_path(ref);
    if (!path || !within(*path, index, count) || (count > 0 && !segments)) return kHostBadParameterErr;
    forget_bounds(*path);
    std::copy_n(segments, count, path->segments.begin() + index);
    return kHostNoErr;
}

HostErr HOST_API GetPathClosed(HostArtRef ref, HostBool* closed)
{
    if (HostErr e = enter("Path.GetPathClosed", ref)) return e;
    Art* path = as_path(ref);
    if (!path || !closed) return kHostBadParameterErr;
    *closed = path->closed;
    return kHostNoErr;
}

HostErr HOST_API SetPathClosed(HostArtRef ref, HostBool closed)
{
    if (HostErr e = enter("Path.SetPathClosed", ref, closed)) return e;
    Art* path = as_path(ref);
    if (!path) return kHostBadParameterErr;
    forget_bounds(*path);
    path->closed = closed != 0;
    return kHostNoErr;
}

HostErr HOST_API DeletePathSegments(HostArtRef ref, int16_t index, int16_t count)
{
    if (HostErr e = enter("Path.DeletePathSegments", ref, index, count)) return e;
    Art* path = as_path(ref);
    if (!path || !within(*path, index, count)) return kHostBadParameterErr;
    forget_bounds(*path);
    auto first = path->segments.begin() + index;
    path->segments.erase(first, first + count);
    return kHostNoErr;
}

} // namespace

const HostPathSuite* path_suite()
{
    static const HostPathSuite suite = {GetPathSegmentCount, SetPathSegmentCount, GetPathSegments,
                                        SetPathSegments,     GetPathClosed,       SetPathClosed,
                                        DeletePathSegments};
    return &suite;
}

} // namespace simhost
