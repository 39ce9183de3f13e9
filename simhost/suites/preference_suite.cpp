// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetBooleanPreference[] = "Preference.GetBooleanPreference";
constexpr char kPutBooleanPreference[] = "Preference.PutBooleanPreference";
constexpr char kGetIntegerPreference[] = "Preference.GetIntegerPreference";
constexpr char kPutIntegerPreference[] = "Preference.PutIntegerPreference";
constexpr char kGetRealPreference[] = "Preference.GetRealPreference";
constexpr char kPutRealPreference[] = "Preference.PutRealPreference";
constexpr char kGetStringPreference[] = "Preference.GetStringPreference";
constexpr char kPutStringPreference[] = "Preference.PutStringPreference";
} // namespace

const HostPreferenceSuite* preference_suite()
{
    static const HostPreferenceSuite suite = {
        NotImplemented<decltype(HostPreferenceSuite::GetBooleanPreference)>::call<kGetBooleanPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::PutBooleanPreference)>::call<kPutBooleanPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::GetIntegerPreference)>::call<kGetIntegerPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::PutIntegerPreference)>::call<kPutIntegerPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::GetRealPreference)>::call<kGetRealPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::PutRealPreference)>::call<kPutRealPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::GetStringPreference)>::call<kGetStringPreference, true>,
        NotImplemented<decltype(HostPreferenceSuite::PutStringPreference)>::call<kPutStringPreference, true>,
    };
    return &suite;
}

} // namespace simhost
