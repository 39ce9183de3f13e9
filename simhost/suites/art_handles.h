// Converting between the plug-in's art handles and the host's art objects.
#pragma once

#include "host/types.h"
#include "simhost/document/art.h"

namespace simhost {

// The live object behind a handle, or null for a null or disposed handle.
inline Art* as_art(HostArtRef ref)
{
    Art* art = reinterpret_cast<Art*>(ref);
    return art && !art->disposed ? art : nullptr;
}

inline HostArtRef to_ref(Art* art) { return reinterpret_cast<HostArtRef>(art); }

} // namespace simhost
