// Matrix arithmetic shared by the host's real math, transforms and text.
// A matrix maps (h, v) to (a*h + c*v + tx, b*h + d*v + ty).
#pragma once

#include "host/types.h"

namespace simhost {

inline constexpr HostMatrix kIdentity{1, 0, 0, 1, 0, 0};

// first, then second.
inline HostMatrix then(const HostMatrix& first, const HostMatrix& second)
{
    return {first.a * second.a + first.b * second.c,
            first.a * second.b + first.b * second.d,
            first.c * second.a + first.d * second.c,
            first.c * second.b + first.d * second.d,
            first.tx * second.a + first.ty * second.c + second.tx,
            first.tx * second.b + first.ty * second.d + second.ty};
}

inline HostPoint apply(const HostMatrix& m, HostPoint p)
{
    return {m.a * p.h + m.c * p.v + m.tx, m.b * p.h + m.d * p.v + m.ty};
}

inline HostMatrix translation(HostReal tx, HostReal ty) { return {1, 0, 0, 1, tx, ty}; }

} // namespace simhost
