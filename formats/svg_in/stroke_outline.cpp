#include "formats/svg_in/stroke_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "formats/svg_in/region.h"

namespace formats::svg {

namespace {

struct Vec {
    double x = 0, y = 0;
};
Vec sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double length(Vec v) { return std::hypot(v.x, v.y); }
Point along(Point p, Vec v, double k) { return {p.x + v.x * k, p.y + v.y * k}; }

// A point of a flattened figure, and whether it was an anchor of the path
// (joins are drawn as the style says there; elsewhere the curve bends
// smoothly and a bevel keeps within the tolerance).
struct Vertex {
    Point p;
    bool corner;
};
using Polyline = std::vector<Vertex>;

StrokeOutlineLimit too_many_pieces() { return StrokeOutlineLimit("more than 20,000 pieces"); }

// The largest stretch of the linear part of m.
double largest_stretch(const Affine& m)
{
    const double s = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    const double det = m.a * m.d - m.b * m.c;
    const double root = std::sqrt(std::max(0.0, s * s / 4 - det * det));
    return std::sqrt(s / 2 + root);
}

class Stroker {
public:
    // pieces counts what every stroker of one stroke cuts.
    Stroker(const Style& style, Region::Grid grid, double tolerance, std::size_t& pieces)
        : style_(style), half_(style.stroke_width / 2), area_(grid), tolerance_(tolerance), pieces_(pieces)
    {
    }

    void figure(const Polyline& line, bool closed)
    {
        if (line.size() == 1 || (line.size() > 1 && all_same(line))) return dot(line.front().p);
        const std::size_t n = line.size();
        const std::size_t edges = closed ? n : n - 1;
        for (std::size_t i = 0; i < edges; ++i) segment(line[i].p, line[(i + 1) % n].p);
        const std::size_t first_join = closed ? 0 : 1, last_join = closed ? n : n - 1;
        for (std::size_t i = first_join; i < last_join; ++i)
            join(line[(i + n - 1) % n].p, line[i], line[(i + 1) % n].p);
        if (!closed) {
            cap(line[0].p, line[1].p);
            cap(line[n - 1].p, line[n - 2].p);
        }
    }

    Region take()
    {
        area_.normalize();
        return std::move(area_);
    }

private:
    static bool all_same(const Polyline& line)
    {
        return std::all_of(line.begin(), line.end(), [&](const Vertex& v) { return v.p == line.front().p; });
    }

    void add(const std::vector<Point>& corners)
    {
        if (++pieces_ > kMaxOutlinePieces) throw too_many_pieces();
        area_.add_polygon(corners);
    }

    Vec normal(Point a, Point b) const
    {
        const Vec d = sub(b, a);
        const double l = length(d);
        return {-d.y / l * half_, d.x / l * half_};
    }

    void segment(Point a, Point b)
    {
        if (a == b) return;
        const Vec n = normal(a, b);
        add({along(a, n, 1), along(b, n, 1), along(b, n, -1), along(a, n, -1)});
    }

    void disk(Point c)
    {
        // Sides enough that the polygon strays less than the tolerance.
        const double step = 2 * std::acos(std::clamp(1 - tolerance_ / half_, -1.0, 1.0));
        const int sides = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / std::max(step, 1e-3))), 8, 1024);
        std::vector<Point> ring;
        for (int k = 0; k < sides; ++k) {
            const double t = 2 * std::numbers::pi * k / sides;
            ring.push_back({c.x + half_ * std::cos(t), c.y + half_ * std::sin(t)});
        }
        add(ring);
    }

    // A subpath of no length: a round cap draws a disk, a square cap a square
    // along the user space's axes, a butt cap nothing.
    void dot(Point p)
    {
        if (style_.cap == 1) disk(p);
        if (style_.cap == 2)
            add({{p.x - half_, p.y - half_}, {p.x + half_, p.y - half_}, {p.x + half_, p.y + half_},
                               {p.x - half_, p.y + half_}});
    }

    void cap(Point end, Point inner)
    {
        if (style_.cap == 1) return disk(end);
        if (style_.cap != 2 || end == inner) return;
        const Vec n = normal(inner, end);
        const Vec d{n.y, -n.x}; // along the segment, outward, half a width long
        const Point out = along(end, d, 1);
        add({along(end, n, 1), along(out, n, 1), along(out, n, -1), along(end, n, -1)});
    }

    void join(Point before, const Vertex& at, Point after)
    {
        const Point v = at.p;
        if (before == v || after == v) return;
        const Vec n1 = normal(before, v), n2 = normal(v, after);
        const Vec d1 = sub(v, before), d2 = sub(after, v);
        const double cross = d1.x * d2.y - d1.y * d2.x;
        if (cross == 0 && d1.x * d2.x + d1.y * d2.y > 0) return; // straight on
        // The outer side of the turn.
        const double side = cross > 0 ? -1 : 1;
        const Point a = along(v, n1, side), b = along(v, n2, side);
        const bool sharp = std::fabs(cross) > 0.17 * length(d1) * length(d2) || d1.x * d2.x + d1.y * d2.y < 0;
        const int join = at.corner ? style_.join : (sharp ? 1 : 2);
        if (join == 1) return disk(v);
        if (join == 0) {
            // The miter's length over the width: 1 / sin(half the angle between the segments).
            const double cos_turn = (n1.x * n2.x + n1.y * n2.y) / (half_ * half_);
            const double sin_half = std::sqrt(std::max(0.0, (1 + cos_turn) / 2));
            if (sin_half > 0 && 1 / sin_half <= style_.miter_limit) {
                const Vec m{(n1.x + n2.x) * side, (n1.y + n2.y) * side};
                const double k = 1 / (1 + cos_turn);
                add({v, a, along(v, m, k), b});
                return;
            }
        }
        add({v, a, b});
    }

    const Style& style_;
    double half_;
    Region area_;
    double tolerance_;
    std::size_t& pieces_;
};

// Cuts a polyline into its dashes, lengths in user units; made counts the
// pieces of the whole stroke, which may not pass kMaxOutlinePieces (a dash
// is one at least).
std::vector<Polyline> dashed(const Polyline& line, bool closed, const std::vector<double>& dashes, double offset,
                             std::size_t& made)
{
    double period = 0;
    for (double d : dashes) period += d;
    std::vector<Polyline> out;
    if (!(period > 0)) return out;
    Polyline path = line;
    if (closed && !line.empty()) path.push_back(line.front());
    // Where the pattern stands at the start.
    double phase = std::fmod(offset, period);
    if (phase < 0) phase += period;
    std::size_t index = 0;
    while (phase >= dashes[index]) {
        phase -= dashes[index];
        index = (index + 1) % dashes.size();
    }
    double left = dashes[index] - phase; // of the current dash or gap
    bool on = index % 2 == 0;
    Polyline current;
    if (on && !path.empty()) current.push_back(path.front());
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Point a = path[i].p;
        const Point b = path[i + 1].p;
        double remaining = length(sub(b, a));
        while (remaining > left) {
            const Vec d = sub(b, a);
            const Point cut = along(a, d, left / remaining);
            if (on) {
                if (++made > kMaxOutlinePieces) throw too_many_pieces();
                current.push_back({cut, true});
                out.push_back(std::move(current));
                current.clear();
            } else {
                current = {{cut, true}};
            }
            remaining -= left;
            a = cut;
            index = (index + 1) % dashes.size();
            left = dashes[index];
            on = !on;
        }
        left -= remaining;
        if (on) current.push_back(path[i + 1]);
    }
    if (on && current.size() > 1) out.push_back(std::move(current));
    return out;
}

} // namespace

bool keeps_stroke_width(const Affine& m)
{
    const double ca = m.a * m.a + m.b * m.b, cc = m.c * m.c + m.d * m.d, dot = m.a * m.c + m.b * m.d;
    const double scale = std::max(ca, cc);
    return std::fabs(ca - cc) <= 1e-9 * scale && std::fabs(dot) <= 1e-9 * scale;
}

std::vector<Outline> stroke_outline(const std::vector<Outline>& outlines, const Style& style, const Affine& ctm)
{
    const double stretch = largest_stretch(ctm);
    if (!(stretch > 0) || !(style.stroke_width > 0)) return {};
    // The page's grid and tolerance, in user units.
    const Region::Grid grid{1024 * stretch, 0.005 / stretch};
    std::size_t pieces = 0;
    Stroker stroker(style, grid, grid.tolerance, pieces);
    // Each dash is cut alone and the dashes are laid side by side: filled by
    // the nonzero rule, where two dashes cross, they cover the same as their
    // union, and the cutting stays linear in the dashes (Clipper's one union
    // of many pieces costs the square of the pieces it gives).
    std::vector<Outline> dash_areas;
    for (const Outline& o : outlines) {
        std::vector<bool> corners;
        const std::vector<Point> points = flattened(o, grid.tolerance, &corners);
        Polyline line;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (line.empty() || !(line.back().p == points[i])) line.push_back({points[i], corners[i]});
            else line.back().corner = line.back().corner || corners[i];
        if (o.closed && line.size() > 1 && line.back().p == line.front().p) line.pop_back();
        if (line.empty()) continue;
        if (style.dashes.empty()) stroker.figure(line, o.closed);
        else
            for (const Polyline& dash : dashed(line, o.closed, style.dashes, style.dash_offset, pieces)) {
                Stroker alone(style, grid, grid.tolerance, pieces);
                alone.figure(dash, false);
                for (Outline& piece : alone.take().outlines()) dash_areas.push_back(std::move(piece));
            }
    }
    std::vector<Outline> area = stroker.take().outlines();
    for (Outline& piece : dash_areas) area.push_back(std::move(piece));
    transform_outlines(area, ctm);
    return area;
}

} // namespace formats::svg
