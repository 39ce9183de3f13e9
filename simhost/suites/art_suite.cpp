// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kNewArt[] = "Art.NewArt";
constexpr char kDisposeArt[] = "Art.DisposeArt";
constexpr char kReorderArt[] = "Art.ReorderArt";
constexpr char kGetArtType[] = "Art.GetArtType";
constexpr char kGetArtParent[] = "Art.GetArtParent";
constexpr char kGetArtFirstChild[] = "Art.GetArtFirstChild";
constexpr char kGetArtSibling[] = "Art.GetArtSibling";
constexpr char kGetArtPriorSibling[] = "Art.GetArtPriorSibling";
constexpr char kGetArtBounds[] = "Art.GetArtBounds";
constexpr char kGetArtTransformBounds[] = "Art.GetArtTransformBounds";
constexpr char kGetArtUserAttr[] = "Art.GetArtUserAttr";
constexpr char kSetArtUserAttr[] = "Art.SetArtUserAttr";
} // namespace

const HostArtSuite* art_suite()
{
    static const HostArtSuite suite = {
        NotImplemented<decltype(HostArtSuite::NewArt)>::call<kNewArt, true>,
        NotImplemented<decltype(HostArtSuite::DisposeArt)>::call<kDisposeArt, true>,
        NotImplemented<decltype(HostArtSuite::ReorderArt)>::call<kReorderArt, true>,
        NotImplemented<decltype(HostArtSuite::GetArtType)>::call<kGetArtType, true>,
        NotImplemented<decltype(HostArtSuite::GetArtParent)>::call<kGetArtParent, true>,
        NotImplemented<decltype(HostArtSuite::GetArtFirstChild)>::call<kGetArtFirstChild, true>,
        NotImplemented<decltype(HostArtSuite::GetArtSibling)>::call<kGetArtSibling, true>,
        NotImplemented<decltype(HostArtSuite::GetArtPriorSibling)>::call<kGetArtPriorSibling, true>,
        NotImplemented<decltype(HostArtSuite::GetArtBounds)>::call<kGetArtBounds, true>,
        NotImplemented<decltype(HostArtSuite::GetArtTransformBounds)>::call<kGetArtTransformBounds, true>,
        NotImplemented<decltype(HostArtSuite::GetArtUserAttr)>::call<kGetArtUserAttr, true>,
        NotImplemented<decltype(HostArtSuite::SetArtUserAttr)>::call<kSetArtUserAttr, true>,
    };
    return &suite;
}

} // namespace simhost
