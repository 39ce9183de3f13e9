// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetPathStyle[] = "PathStyle.GetPathStyle";
constexpr char kSetPathStyle[] = "PathStyle.SetPathStyle";
} // namespace

const HostPathStyleSuite* path_style_suite()
{
    static const HostPathStyleSuite suite = {
        NotImplemented<decltype(HostPathStyleSuite::GetPathStyle)>::call<kGetPathStyle, true>,
        NotImplemented<decltype(HostPathStyleSuite::SetPathStyle)>::call<kSetPathStyle, true>,
    };
    return &suite;
}

} // namespace simhost
