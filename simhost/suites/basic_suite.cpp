// SP Basic: suites by name and version, and string equality.
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API AcquireSuite(const char* name, int32_t version, const void** suite)
{
    if (suite) *suite = nullptr;
    return host_call("Basic.AcquireSuite", args(name, version), [&] {
        if (!name) return kHostBadParameterErr;
        return SimHost::current().suites.acquire(name, version, suite);
    });
}

HostErr HOST_API ReleaseSuite(const char* name, int32_t version)
{
    return host_call("Basic.ReleaseSuite", args(name, version), [&] {
        if (!name) return kHostBadParameterErr;
        return SimHost::current().suites.release(name, version);
    });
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
