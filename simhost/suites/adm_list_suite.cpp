// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kInsertEntry[] = "AdmList.InsertEntry";
constexpr char kIndexEntry[] = "AdmList.IndexEntry";
constexpr char kNumberOfEntries[] = "AdmList.NumberOfEntries";
constexpr char kGetActiveEntry[] = "AdmList.GetActiveEntry";
} // namespace

const AdmListSuite* adm_list_suite()
{
    static const AdmListSuite suite = {
        NotImplemented<decltype(AdmListSuite::InsertEntry)>::call<kInsertEntry, false>,
        NotImplemented<decltype(AdmListSuite::IndexEntry)>::call<kIndexEntry, false>,
        NotImplemented<decltype(AdmListSuite::NumberOfEntries)>::call<kNumberOfEntries, false>,
        NotImplemented<decltype(AdmListSuite::GetActiveEntry)>::call<kGetActiveEntry, false>,
    };
    return &suite;
}

} // namespace simhost
