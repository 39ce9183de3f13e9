// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetGroupClipped[] = "Group.GetGroupClipped";
constexpr char kSetGroupClipped[] = "Group.SetGroupClipped";
} // namespace

const HostGroupSuite* group_suite()
{
    static const HostGroupSuite suite = {
        NotImplemented<decltype(HostGroupSuite::GetGroupClipped)>::call<kGetGroupClipped, true>,
        NotImplemented<decltype(HostGroupSuite::SetGroupClipped)>::call<kSetGroupClipped, true>,
    };
    return &suite;
}

} // namespace simhost
