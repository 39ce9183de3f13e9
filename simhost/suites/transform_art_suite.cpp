// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kTransformArt[] = "TransformArt.TransformArt";
} // namespace

const HostTransformArtSuite* transform_art_suite()
{
    static const HostTransformArtSuite suite = {
        NotImplemented<decltype(HostTransformArtSuite::TransformArt)>::call<kTransformArt, true>,
    };
    return &suite;
}

} // namespace simhost
