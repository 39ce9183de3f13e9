// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kRectUnion[] = "RealMath.RectUnion";
constexpr char kDegreeToRadian[] = "RealMath.DegreeToRadian";
constexpr char kRadianToDegree[] = "RealMath.RadianToDegree";
constexpr char kSquareRoot[] = "RealMath.SquareRoot";
constexpr char kMatrixSetIdentity[] = "RealMath.MatrixSetIdentity";
constexpr char kMatrixSetTranslate[] = "RealMath.MatrixSetTranslate";
constexpr char kMatrixConcatTranslate[] = "RealMath.MatrixConcatTranslate";
constexpr char kMatrixConcatRotate[] = "RealMath.MatrixConcatRotate";
constexpr char kMatrixConcatScale[] = "RealMath.MatrixConcatScale";
constexpr char kMatrixTransformPoint[] = "RealMath.MatrixTransformPoint";
} // namespace

const HostRealMathSuite* real_math_suite()
{
    static const HostRealMathSuite suite = {
        NotImplemented<decltype(HostRealMathSuite::RectUnion)>::call<kRectUnion, false>,
        NotImplemented<decltype(HostRealMathSuite::DegreeToRadian)>::call<kDegreeToRadian, false>,
        NotImplemented<decltype(HostRealMathSuite::RadianToDegree)>::call<kRadianToDegree, false>,
        NotImplemented<decltype(HostRealMathSuite::SquareRoot)>::call<kSquareRoot, false>,
        NotImplemented<decltype(HostRealMathSuite::MatrixSetIdentity)>::call<kMatrixSetIdentity, false>,
        NotImplemented<decltype(HostRealMathSuite::MatrixSetTranslate)>::call<kMatrixSetTranslate, false>,
        NotImplemented<decltype(HostRealMathSuite::MatrixConcatTranslate)>::call<kMatrixConcatTranslate, false>,
        NotImplemented<decltype(HostRealMathSuite::MatrixConcatRotate)>::call<kMatrixConcatRotate, false>,
        NotImplemented<decltype(HostRealMathSuite::MatrixConcatScale)>::call<kMatrixConcatScale, false>,
        NotImplemented<decltype(HostRealMathSuite::MatrixTransformPoint)>::call<kMatrixTransformPoint, false>,
    };
    return &suite;
}

} // namespace simhost
