/*
 * Turns curved outlines into straight-sided polygons on an integer grid, combines them with
 * Clipper, and converts the result back. An outline is flattened in user space, then each point is
 * scaled and rounded by to_grid, which throws when it lies too far out. Strokes take another
 * route: pieces gather unmerged in paths_ through add_polygon and add_figure, and normalize must
 * follow to make them non-overlapping.
 */
#include "formats/svg_in/region.h"

#include <algorithm>
#include <cmath>

namespace formats::svg {

namespace {

using ClipperLib::Clipper;
using ClipperLib::Path;
using ClipperLib::Paths;

// Enough straight pieces that none strays more than tolerance from the
// cubic: a chord of a piece with parameter step h strays at most
// h² · max|B''| / 8, and |B''| ≤ 6 · the larger second difference.
int pieces_for(Point p0, Point p1, Point p2, Point p3, double tolerance)
{
    // With points (0,0), (0,10), (10,10), (10,0) both second differences measure 14.14, so bend is
    // 84.85 and a tolerance of 0.005 gives 47 pieces.
    const double ax = p0.x - 2 * p1.x + p2.x, ay = p0.y - 2 * p1.y + p2.y;
    const double bx = p1.x - 2 * p2.x + p3.x, by = p1.y - 2 * p2.y + p3.y;
    const double bend = 6 * std::max(std::hypot(ax, ay), std::hypot(bx, by));
    const double n = std::ceil(std::sqrt(bend / (8 * tolerance)));
    // Catches NaN and infinity as well as a bend of 0; the cap below keeps the cast to int in
    // range.
    if (!std::isfinite(n) || n < 1) return 1;
    return static_cast<int>(std::min(n, 4096.0));
}

Point on_cubic(Point p0, Point p1, Point p2, Point p3, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

} // namespace

// corners, when given, gets one entry per point, true at anchors and false inside curves; it is
// appended to, not cleared.
std::vector<Point> flattened(const Outline& outline, double tolerance, std::vector<bool>* corners)
{
    std::vector<Point> points;
    const auto& a = outline.anchors;
    if (a.empty()) return points;
    auto add = [&](Point p, bool corner) {
        points.push_back(p);
        if (corners) corners->push_back(corner);
    };
    add(a[0].p, true);
    const std::size_t edges = outline.closed ? a.size() : a.size() - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        const Anchor& from = a[i];
        const Anchor& to = a[(i + 1) % a.size()];
        const bool straight = from.out == from.p && to.in == to.p;
        if (!straight) {
            const int n = pieces_for(from.p, from.out, to.in, to.p, tolerance);
            for (int k = 1; k < n; ++k) add(on_cubic(from.p, from.out, to.in, to.p, double(k) / n), false);
        }
        // The closing edge adds its inner curve points, but not the first anchor again.
        if (i + 1 < a.size()) add(to.p, true);
    }
    return points;
}

ClipperLib::IntPoint Region::to_grid(Point p) const
{
    // Clipper takes coordinates within 2^62 of the origin.
    const auto on_grid = [this](double v) {
        const double units = v * grid_.units;
        // Written as a negated comparison so that NaN is refused too, and before llround, whose
        // result is unspecified out of range.
        if (!(std::fabs(units) < 4e18)) throw RegionRangeError("a coordinate too far from the origin to cut areas with");
        return static_cast<ClipperLib::cInt>(std::llround(units));
    };
    return {on_grid(p.x), on_grid(p.y)};
}

Region Region::filled(const std::vector<Outline>& outlines, bool even_odd, Grid grid)
{
    Region region(grid);
    Paths figures;
    for (const Outline& o : outlines) {
        Path path;
        for (Point p : flattened(o, grid.tolerance))
            path.push_back(region.to_grid(p));
        if (path.size() >= 3) figures.push_back(std::move(path));
    }
    Clipper c;
    c.AddPaths(figures, ClipperLib::ptSubject, true);
    c.Execute(ClipperLib::ctUnion, region.paths_, even_odd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero);
    return region;
}

void Region::add_polygon(const std::vector<Point>& corners)
{
    Path path;
    for (Point p : corners) path.push_back(to_grid(p));
    if (path.size() < 3) return;
    // With every piece wound the same way, overlapping pieces add up instead of cancelling.
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    paths_.push_back(std::move(path));
}

void Region::add_figure(const std::vector<std::vector<Point>>& rings)
{
    Paths figure;
    double area = 0;
    for (const std::vector<Point>& ring : rings) {
        Path path;
        for (Point p : ring) path.push_back(to_grid(p));
        if (path.size() < 3) continue;
        // The sign of the sum tells which way the outer edge runs: -100 with a hole of +36 gives
        // -64, so both are reversed. Turning rings one by one would fill the hole.
        area += ClipperLib::Area(path);
        figure.push_back(std::move(path));
    }
    for (Path& path : figure) {
        if (area < 0) ClipperLib::ReversePath(path);
        paths_.push_back(std::move(path));
    }
}

void Region::normalize()
{
    Clipper c;
    c.AddPaths(paths_, ClipperLib::ptSubject, true);
    Paths merged;
    // A hole sums to 0 and stays empty, unless another piece covers it.
    c.Execute(ClipperLib::ctUnion, merged, ClipperLib::pftPositive);
    paths_ = std::move(merged);
}

// Both regions must share grid units: the integer coordinates are combined without conversion.
void Region::combine(const Region& other, ClipperLib::ClipType type)
{
    Clipper c;
    c.AddPaths(paths_, ClipperLib::ptSubject, true);
    c.AddPaths(other.paths_, ClipperLib::ptClip, true);
    Paths out;
    c.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    paths_ = std::move(out);
}

void Region::unite(const Region& other) { combine(other, ClipperLib::ctUnion); }
void Region::intersect(const Region& other) { combine(other, ClipperLib::ctIntersection); }

std::vector<Outline> Region::outlines() const
{
    std::vector<Outline> out;
    out.reserve(paths_.size());
    for (const Path& path : paths_) {
        Outline o;
        o.closed = true;
        o.anchors.reserve(path.size());
        for (const auto& q : path) {
            const Point p{double(q.X) / grid_.units, double(q.Y) / grid_.units};
            // Handles on the anchor mark straight edges, so flattening again adds no points.
            o.anchors.push_back({p, p, p});
        }
        out.push_back(std::move(o));
    }
    return out;
}

} // namespace formats::svg
