// AI Group: whether a group clips its members.
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Reads and writes the clipped flag of a group. Both calls find their group through as_group,
// which answers null for a dead handle, for other art types and for a layer root, so each of these
// becomes a bad parameter.
Art* as_group(HostArtRef ref)
{
    Art* art = as_art(ref);
    return art && art->type == kHostGroupArt && !art->is_root() ? art : nullptr;
}

HostErr HOST_API GetGroupClipped(HostArtRef ref, HostBool* clipped)
{
    return host_call("Group.GetGroupClipped", args(ref), [&] {
        Art* group = as_group(ref);
        if (!group || !clipped) return kHostBadParameterErr;
        *clipped = group->clipped;
        return kHostNoErr;
    });
}

HostErr HOST_API SetGroupClipped(HostArtRef ref, HostBool clipped)
{
    return host_call("Group.SetGroupClipped", args(ref, clipped), [&] {
        Art* group = as_group(ref);
        if (!group) return kHostBadParameterErr;
        // The flag is stored as a plain yes or no: a clipped value of 5 is kept as true.
        group->clipped = clipped != 0;
        return kHostNoErr;
    });
}

} // namespace

const HostGroupSuite* group_suite()
{
    static const HostGroupSuite suite = {GetGroupClipped, SetGroupClipped};
    return &suite;
}

} // namespace simhost
