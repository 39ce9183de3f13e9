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

// What the strokers of one stroke have cut: pieces, and their points.
struct OutlineWork {
    std::size_t pieces = 0;
    std::size_t points = 0;
};

StrokeOutlineLimit too_many_pieces() { return StrokeOutlineLimit("more than 20,000 pieces or 16,000 points"); }

// The largest stretch of the linear part of m.
double largest_stretch(const Affine& m)
{
    // The larger singular value of the matrix. A scale of 3 by 2 has s = 13 and det = 6, so the
    // root is 2.5 and the result sqrt(9) = 3. The max catches a tiny negative from rounding when
    // both stretches are equal.
    const double s = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    const double det = m.a * m.d - m.b * m.c;
    const double root = std::sqrt(std::max(0.0, s * s / 4 - det * det));
    return std::sqrt(s / 2 + root);
}

class Stroker {
public:
    // pieces counts what every stroker of one stroke cuts.
    Stroker(const Style& style, Region::Grid grid, double tolerance, OutlineWork& pieces)
        : style_(style), half_(style.stroke_width / 2), area_(grid), tolerance_(tolerance), pieces_(pieces)
    {
    }

    void figure(const Polyline& line, bool closed)
    {
        if (line.size() == 1 || (line.size() > 1 && all_same(line))) return dot(line.front().p);
        const std::size_t n = line.size();
        sides(line, closed);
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

    void count_piece(std::size_t points)
    {
        if (++pieces_.pieces > kMaxOutlinePieces || (pieces_.points += points) > kMaxOutlinePoints)
            throw too_many_pieces();
    }

    void add(const std::vector<Point>& corners)
    {
        count_piece(corners.size());
        area_.add_polygon(corners);
    }

    Vec normal_of(Vec d) const
    {
        const double l = length(d);
        return {-d.y / l * half_, d.x / l * half_};
    }

    // Square to the segment and half the stroke width long. a and b must differ, since their
    // distance is a divisor; the callers test that first.
    Vec normal(Point a, Point b) const
    {
        const Vec d = sub(b, a);
        const double l = length(d);
        return {-d.y / l * half_, d.x / l * half_};
    }

    // The figure's two sides as one outline: each edge offset half a width to
    // its left and to its right, the left side forward and the right side
    // back.  Where a side is the inside of a turn it passes through the
    // vertex itself, so that no part of the outline winds the other way (the
    // area is then what a piece for each edge would cover); on the outside
    // of a turn the chord from one edge to the next is the bevel, and a join
    // adds what reaches past it.  One outline for the figure, not a piece for
    // each edge, because Clipper's sweep meets every piece that spans the
    // height it has reached: pieces along a long flat figure would all meet
    // at every step of it.
    void sides(const Polyline& line, bool closed)
    {
        const std::size_t n = line.size();
        const std::size_t edges = closed ? n : n - 1;
        std::vector<Point> left, right;
        Vec first{}, before{};
        std::size_t first_vertex = 0;
        bool any = false;
        for (std::size_t i = 0; i < edges; ++i) {
            const Point a = line[i].p, b = line[(i + 1) % n].p;
            if (a == b) continue;
            const Vec d = sub(b, a);
            const Vec side = normal(a, b);
            if (any) turn(line[i], before, d, left, right);
            else {
                first_vertex = i;
                first = d;
                any = true;
            }
            left.push_back(along(a, side, 1));
            left.push_back(along(b, side, 1));
            right.push_back(along(a, side, -1));
            right.push_back(along(b, side, -1));
            before = d;
        }
        if (!any) return;
        if (closed) turn(line[first_vertex], before, first, left, right);
        std::reverse(right.begin(), right.end());
        if (closed) {
            // Two rings, the right one back: the area between them.
            count_piece(left.size() + right.size());
            area_.add_figure({std::move(left), std::move(right)});
            return;
        }
        left.insert(left.end(), right.begin(), right.end());
        add(left);
    }

    // At a vertex, turning from the direction d1 to d2: the side inside the
    // turn passes through the vertex, and the side outside takes the join's
    // corner past the chord from one edge's offset to the next (a miter's
    // tip; a bevel is the chord itself; a round join is a disk of its own).
    void turn(const Vertex& at, Vec d1, Vec d2, std::vector<Point>& left, std::vector<Point>& right)
    {
        const Point v = at.p;
        const double cross = d1.x * d2.y - d1.y * d2.x;
        const double dot = d1.x * d2.x + d1.y * d2.y;
        if (cross == 0 && dot > 0) return; // straight on
        if (cross > 0) left.push_back(v);
        if (cross < 0) right.push_back(v);
        const bool sharp = std::fabs(cross) > 0.17 * length(d1) * length(d2) || dot < 0;
        const int join = at.corner ? style_.join : (sharp ? 1 : 2);
        if (join == 1) return disk(v);
        if (join != 0) return;
        const Vec n1 = normal_of(d1), n2 = normal_of(d2);
        // The miter's length over the width: 1 / sin(half the angle between the segments).
        const double cos_turn = (n1.x * n2.x + n1.y * n2.y) / (half_ * half_);
        const double sin_half = std::sqrt(std::max(0.0, (1 + cos_turn) / 2));
        if (!(sin_half > 0 && 1 / sin_half <= style_.miter_limit)) return;
        const double outside = cross > 0 ? -1 : 1;
        const Vec m{(n1.x + n2.x) * outside, (n1.y + n2.y) * outside};
        (cross > 0 ? right : left).push_back(along(v, m, 1 / (1 + cos_turn)));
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

    const Style& style_;
    double half_;
    Region area_;
    double tolerance_;
    OutlineWork& pieces_;
};

// Cuts a polyline into its dashes, lengths in user units; made counts the
// pieces of the whole stroke, which may not pass kMaxOutlinePieces (a dash
// is one at least).
std::vector<Polyline> dashed(const Polyline& line, bool closed, const std::vector<double>& dashes, double offset,
                             OutlineWork& made)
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
                if (++made.pieces > kMaxOutlinePieces) throw too_many_pieces();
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
    // The vectors (a, b) and (c, d) must be equally long and at right angles, within a relative
    // 1e-9. A scale of 2 by 3 gives 4 against 9 and fails; a quarter turn gives 1, 1 and a zero
    // product and passes.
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
    OutlineWork pieces;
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
