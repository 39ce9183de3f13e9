// AI Plugin Group: the art a plug-in object shows.
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API GetPluginArtResultArt(HostArtRef ref, HostArtRef* result)
{
    if (result) *result = nullptr;
    return host_call("PluginGroup.GetPluginArtResultArt", args(ref), [&] {
        if (!result) return kHostBadParameterErr;
        Art* art = as_art(ref);
        if (!art || art->type != kHostPluginArt) return kHostBadParameterErr;
        // A plug-in object that has not made its art yet shows nothing.
        if (!art->result() || art->result()->disposed) return kHostCantErr;
        *result = to_ref(art->result());
        return kHostNoErr;
    });
}

} // namespace

const HostPluginGroupSuite* plugin_group_suite()
{
    static const HostPluginGroupSuite suite = {GetPluginArtResultArt};
    return &suite;
}

} // namespace simhost
