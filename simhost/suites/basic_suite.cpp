// SP Basic: suites by name and version, and string equality.
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API AcquireSuite(const char* name, int32_t version, const void** suite)
{
    if (HostErr e = enter("Basic.AcquireSuite", name, version)) {
        if (suite) *suite = nullptr;
        return e;
    }
    if (!name) return kHostBadParameterErr;
    return guarded([&] { return SimHost::current().suites.acquire(name, version, suite); });
}

HostErr HOST_API ReleaseSuite(const char* name, int32_t version)
{
    if (HostErr e = enter("Basic.ReleaseSuite", name, version)) return e;
    if (!name) return kHostBadParameterErr;
    return guarded([&] { return SimHost::current().suites.release(name, version); });
}

HostBool HOST_API IsEqual(const char* a, const char* b)
{
    // Not journalled: the plug-in compares every caller and selector with it.
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

const HostBasicSuite* basic_suite()
{
    static const HostBasicSuite suite = {AcquireSuite, ReleaseSuite, IsEqual};
    return &suite;
}

} // namespace simhost
