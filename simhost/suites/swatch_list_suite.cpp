// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetSwatchList[] = "SwatchList.GetSwatchList";
constexpr char kCountSwatches[] = "SwatchList.CountSwatches";
constexpr char kGetNthSwatch[] = "SwatchList.GetNthSwatch";
constexpr char kGetSwatchColor[] = "SwatchList.GetSwatchColor";
constexpr char kGetSwatchName[] = "SwatchList.GetSwatchName";
} // namespace

const HostSwatchListSuite* swatch_list_suite()
{
    static const HostSwatchListSuite suite = {
        NotImplemented<decltype(HostSwatchListSuite::GetSwatchList)>::call<kGetSwatchList, true>,
        NotImplemented<decltype(HostSwatchListSuite::CountSwatches)>::call<kCountSwatches, false>,
        NotImplemented<decltype(HostSwatchListSuite::GetNthSwatch)>::call<kGetNthSwatch, false>,
        NotImplemented<decltype(HostSwatchListSuite::GetSwatchColor)>::call<kGetSwatchColor, true>,
        NotImplemented<decltype(HostSwatchListSuite::GetSwatchName)>::call<kGetSwatchName, true>,
    };
    return &suite;
}

} // namespace simhost
