// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetPluginArtResultArt[] = "PluginGroup.GetPluginArtResultArt";
} // namespace

const HostPluginGroupSuite* plugin_group_suite()
{
    static const HostPluginGroupSuite suite = {
        NotImplemented<decltype(HostPluginGroupSuite::GetPluginArtResultArt)>::call<kGetPluginArtResultArt, true>,
    };
    return &suite;
}

} // namespace simhost
