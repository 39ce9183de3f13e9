// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kRealToCountedString[] = "User.RealToCountedString";
constexpr char kCountedStringToReal[] = "User.CountedStringToReal";
} // namespace

const HostUserSuite* user_suite()
{
    static const HostUserSuite suite = {
        NotImplemented<decltype(HostUserSuite::RealToCountedString)>::call<kRealToCountedString, true>,
        NotImplemented<decltype(HostUserSuite::CountedStringToReal)>::call<kCountedStringToReal, true>,
    };
    return &suite;
}

} // namespace simhost
