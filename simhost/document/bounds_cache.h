// The bounds the plug-in asked of a path, kept until the path changes: the
// plug-in asks the same path's bounds several times over between writes
// (the distortion measures each object, then transforms it about its
// centre, which measures it again).
//
// Only paths are kept (a container's bounds change with any member), and
// only while a message is with the plug-in: then the document changes only
// through the suites, and every suite that writes a path's segments, its
// closed flag or its style, and every transform, calls forget_bounds.
// Outside a message (tests, the reader, the writers) bounds are measured
// afresh every time, so a direct edit of the document is always seen.
//
// What is kept is a fixed number of the paths asked last, not a field of
// every object: the plug-in asks a path again soon after the first time.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace simhost {

struct Art;

// The bounds of art under the options, as art_bounds measures them.
HostErr cached_art_bounds(const Art& art, int32_t options, HostRect* bounds);
// What was kept of art's bounds is out of date.
void forget_bounds(const Art& art);

// While one lives, a message is with the plug-in; what was kept before it
// began, or in an outer message, is not used.
class BoundsKeptForMessage {
public:
    BoundsKeptForMessage();
    ~BoundsKeptForMessage();
    BoundsKeptForMessage(const BoundsKeptForMessage&) = delete;
    BoundsKeptForMessage& operator=(const BoundsKeptForMessage&) = delete;
};

} // namespace simhost
