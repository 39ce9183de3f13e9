// The double-precision affine maps the SVG reader folds transforms with; the
// document keeps single-precision points only at the end.
#pragma once

#include <cmath>

namespace formats::svg {

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Maps (x, y) to (a*x + c*y + e, b*x + d*y + f), as SVG's matrix() does.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This map after inner: apply(inner.apply(p)).
    Affine after(const Affine& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    // How the map scales a length: the root of the area factor.
    double line_scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
};

} // namespace formats::svg
