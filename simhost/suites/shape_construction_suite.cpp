// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kNewRect[] = "ShapeConstruction.NewRect";
constexpr char kNewOval[] = "ShapeConstruction.NewOval";
} // namespace

const HostShapeConstructionSuite* shape_construction_suite()
{
    static const HostShapeConstructionSuite suite = {
        NotImplemented<decltype(HostShapeConstructionSuite::NewRect)>::call<kNewRect, true>,
        NotImplemented<decltype(HostShapeConstructionSuite::NewOval)>::call<kNewOval, true>,
    };
    return &suite;
}

} // namespace simhost
