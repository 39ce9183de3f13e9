// SP Access: the host's record of the loaded plug-in.
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API GetPluginFileName(HostPluginRef plugin, char* name, int32_t size)
{
    return host_call("Access.GetPluginFileName", args(plugin, size), [&] {
        // A size of 0 has to stop here: size - 1 would be -1, which turns into a huge count once
        // cast to size_t.
        if (!plugin || !name || size <= 0) return kHostBadParameterErr;
        const std::string file = PluginLibrary::from_ref(plugin)->file().filename().string();
        // A name too long for the buffer is cut, not refused, with one byte kept for the
        // terminator: size 4 leaves "abc" of "abcdef".
        const std::size_t n = std::min(file.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(name, file.data(), n);
        name[n] = '\0';
        return kHostNoErr;
    });
}

HostErr HOST_API IsPluginLoaded(HostPluginRef plugin, HostBool* loaded)
{
    return host_call("Access.IsPluginLoaded", args(plugin), [&] {
        if (!plugin || !loaded) return kHostBadParameterErr;
        *loaded = PluginLibrary::from_ref(plugin)->loaded();
        // The answer travels through the parameter, so a library that is not loaded is still no
        // error.
        return kHostNoErr;
    });
}

} // namespace

const HostAccessSuite* access_suite()
{
    static const HostAccessSuite suite = {GetPluginFileName, IsPluginLoaded};
    return &suite;
}

} // namespace simhost
