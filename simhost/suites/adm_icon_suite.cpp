// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetFromResource[] = "AdmIcon.GetFromResource";
constexpr char kGetSize[] = "AdmIcon.GetSize";
constexpr char kDestroy[] = "AdmIcon.Destroy";
} // namespace

const AdmIconSuite* adm_icon_suite()
{
    static const AdmIconSuite suite = {
        NotImplemented<decltype(AdmIconSuite::GetFromResource)>::call<kGetFromResource, false>,
        NotImplemented<decltype(AdmIconSuite::GetSize)>::call<kGetSize, false>,
        NotImplemented<decltype(AdmIconSuite::Destroy)>::call<kDestroy, false>,
    };
    return &suite;
}

} // namespace simhost
