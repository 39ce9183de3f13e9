// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetMatchingArt[] = "MatchingArt.GetMatchingArt";
constexpr char kGetSelectedArt[] = "MatchingArt.GetSelectedArt";
} // namespace

const HostMatchingArtSuite* matching_art_suite()
{
    static const HostMatchingArtSuite suite = {
        NotImplemented<decltype(HostMatchingArtSuite::GetMatchingArt)>::call<kGetMatchingArt, true>,
        NotImplemented<decltype(HostMatchingArtSuite::GetSelectedArt)>::call<kGetSelectedArt, true>,
    };
    return &suite;
}

} // namespace simhost
