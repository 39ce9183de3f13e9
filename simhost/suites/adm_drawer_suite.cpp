// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetBoundsRect[] = "AdmDrawer.GetBoundsRect";
constexpr char kSetColor[] = "AdmDrawer.SetColor";
constexpr char kDrawRect[] = "AdmDrawer.DrawRect";
constexpr char kDrawResPicture[] = "AdmDrawer.DrawResPicture";
} // namespace

const AdmDrawerSuite* adm_drawer_suite()
{
    static const AdmDrawerSuite suite = {
        NotImplemented<decltype(AdmDrawerSuite::GetBoundsRect)>::call<kGetBoundsRect, false>,
        NotImplemented<decltype(AdmDrawerSuite::SetColor)>::call<kSetColor, false>,
        NotImplemented<decltype(AdmDrawerSuite::DrawRect)>::call<kDrawRect, false>,
        NotImplemented<decltype(AdmDrawerSuite::DrawResPicture)>::call<kDrawResPicture, false>,
    };
    return &suite;
}

} // namespace simhost
