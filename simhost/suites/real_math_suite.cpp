// AI Real Math: rectangles, angles and matrices, in single precision.
#include <algorithm>
#include <cmath>

#include "simhost/document/matrix.h"
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// A double, so the angle conversions below are worked out in double precision and rounded once,
// when the result is cast to HostReal.
constexpr double kPi = 3.14159265358979323846;

void HOST_API RectUnion(const HostRect* a, const HostRect* b, HostRect* result)
{
    record_call("RealMath.RectUnion", args());
    // With no error code to return, a null pointer leaves result untouched. Otherwise, given as
    // left, top, right, bottom, {0, 10, 5, 0} and {3, 20, 8, 5} give {0, 20, 8, 0}.
    if (!a || !b || !result) return;
    // Rectangles have top above bottom; the union keeps that.
    *result = {std::min(a->left, b->left), std::max(a->top, b->top), std::max(a->right, b->right),
               std::min(a->bottom, b->bottom)};
}

HostReal HOST_API DegreeToRadian(HostReal degrees)
{
    record_call("RealMath.DegreeToRadian", args(degrees));
    return static_cast<HostReal>(degrees * kPi / 180.0);
}

HostReal HOST_API RadianToDegree(HostReal radians)
{
    record_call("RealMath.RadianToDegree", args(radians));
    return static_cast<HostReal>(radians * 180.0 / kPi);
}

HostReal HOST_API SquareRoot(HostReal value)
{
    record_call("RealMath.SquareRoot", args(value));
    // A negative value is not refused: std::sqrt answers NaN for it.
    return std::sqrt(value);
}

void HOST_API MatrixSetIdentity(HostMatrix* m)
{
    record_call("RealMath.MatrixSetIdentity", args());
    if (m) *m = kIdentity;
}

void HOST_API MatrixSetTranslate(HostMatrix* m, HostReal tx, HostReal ty)
{
    record_call("RealMath.MatrixSetTranslate", args(tx, ty));
    if (m) *m = translation(tx, ty);
}

void HOST_API MatrixConcatTranslate(HostMatrix* m, HostReal tx, HostReal ty)
{
    record_call("RealMath.MatrixConcatTranslate", args(tx, ty));
    // The matrix so far is the first operand and the new step the second, as in the rotate and
    // scale calls. Matrix products depend on order, so swapping the two would change the result.
    if (m) *m = then(*m, translation(tx, ty));
}

void HOST_API MatrixConcatRotate(HostMatrix* m, HostReal radians)
{
    record_call("RealMath.MatrixConcatRotate", args(radians));
    if (!m) return;
    // Sine and cosine are taken once and used twice each. A quarter turn, about 1.5708 radians,
    // gives roughly {0, 1, -1, 0, 0, 0}, the last two being the offsets.
    const HostReal c = std::cos(radians), s = std::sin(radians);
    *m = then(*m, HostMatrix{c, s, -s, c, 0, 0});
}

void HOST_API MatrixConcatScale(HostMatrix* m, HostReal sh, HostReal sv)
{
    record_call("RealMath.MatrixConcatScale", args(sh, sv));
    if (m) *m = then(*m, HostMatrix{sh, 0, 0, sv, 0, 0});
}

void HOST_API MatrixTransformPoint(const HostMatrix* m, const HostPoint* in, HostPoint* out)
{
    record_call("RealMath.MatrixTransformPoint", args());
    // The new point is computed in full before it is stored, so in and out may name the same
    // point.
    if (m && in && out) *out = apply(*m, *in);
}

} // namespace

const HostRealMathSuite* real_math_suite()
{
    static const HostRealMathSuite suite = {RectUnion,          DegreeToRadian,        RadianToDegree,
                                            SquareRoot,         MatrixSetIdentity,     MatrixSetTranslate,
                                            MatrixConcatTranslate, MatrixConcatRotate, MatrixConcatScale,
                                            MatrixTransformPoint};
    return &suite;
}

} // namespace simhost
