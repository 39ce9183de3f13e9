// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kSetText[] = "AdmEntry.SetText";
constexpr char kGetText[] = "AdmEntry.GetText";
constexpr char kSetID[] = "AdmEntry.SetID";
constexpr char kGetID[] = "AdmEntry.GetID";
constexpr char kSelect[] = "AdmEntry.Select";
constexpr char kGetIndex[] = "AdmEntry.GetIndex";
} // namespace

const AdmEntrySuite* adm_entry_suite()
{
    static const AdmEntrySuite suite = {
        NotImplemented<decltype(AdmEntrySuite::SetText)>::call<kSetText, false>,
        NotImplemented<decltype(AdmEntrySuite::GetText)>::call<kGetText, false>,
        NotImplemented<decltype(AdmEntrySuite::SetID)>::call<kSetID, false>,
        NotImplemented<decltype(AdmEntrySuite::GetID)>::call<kGetID, false>,
        NotImplemented<decltype(AdmEntrySuite::Select)>::call<kSelect, false>,
        NotImplemented<decltype(AdmEntrySuite::GetIndex)>::call<kGetIndex, false>,
    };
    return &suite;
}

} // namespace simhost
