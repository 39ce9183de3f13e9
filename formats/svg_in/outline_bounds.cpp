/*
 * Finds the tight box of a set of outlines. Each outline first grows the box by its anchors, then
 * widens it to the turning points of its edges, x and y separately. The anchors must go first:
 * they create the box whose sides the edge pass writes to.
 */
#include "formats/svg_in/outline_bounds.h"

#include <algorithm>
#include <cmath>

namespace formats::svg {

namespace {

// Grows [lo, hi] to the extremes of one coordinate of a cubic from p0 to p3:
// where its derivative, a quadratic, is zero inside the curve.
void cubic_extent(double p0, double p1, double p2, double p3, double& lo, double& hi)
{
    auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    auto take = [&](double t) {
        if (t > 0 && t < 1) {
            const double v = at(t);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    // The derivative is 3(a·t² + b·t + c). For 0, 4, 4, 0 this gives a = 0, b = -8, c = 4, so t =
    // 0.5 and the extent is 3, though the control points lie at 4.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    // Dividing by a vanishing a would blow up, so the linear case is solved alone; with b zero
    // too, the coordinate has no turn to find.
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) take(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const double root = std::sqrt(disc);
    take((-b + root) / (2 * a));
    take((-b - root) / (2 * a));
}

} // namespace

std::optional<Box> outline_bounds(const std::vector<Outline>& outlines)
{
    std::optional<Box> box;
    auto grow = [&](Point p) {
        if (!box) box = Box{p.x, p.y, p.x, p.y};
        box->left = std::min(box->left, p.x);
        box->right = std::max(box->right, p.x);
        box->top = std::min(box->top, p.y);
        box->bottom = std::max(box->bottom, p.y);
    };
    for (const auto& outline : outlines) {
        const auto& a = outline.anchors;
        for (const auto& anchor : a) grow(anchor.p);
        // An empty outline is singled out because size() - 1 would wrap around to a huge count.
        const std::size_t edges = outline.closed ? a.size() : a.empty() ? 0 : a.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const Anchor& from = a[i];
            const Anchor& to = a[(i + 1) % a.size()];
            cubic_extent(from.p.x, from.out.x, to.in.x, to.p.x, box->left, box->right);
            cubic_extent(from.p.y, from.out.y, to.in.y, to.p.y, box->top, box->bottom);
        }
    }
    return box;
}

} // namespace formats::svg
