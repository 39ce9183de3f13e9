#include "formats/svg_in/marker_vertices.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace formats::svg {

namespace {

using Direction = std::optional<Point>;

Direction direction(Point from, Point to)
{
    const Point d{to.x - from.x, to.y - from.y};
    if (d.x == 0 && d.y == 0) return std::nullopt;
    return d;
}

// The first of the candidates that has a length.
Direction first_of(std::initializer_list<Direction> candidates)
{
    for (const auto& d : candidates)
        if (d) return d;
    return std::nullopt;
}

// One drawing command's segment: its directions where it starts and ends.
struct Segment {
    Point end;
    Direction start_dir, end_dir;
};

// The segment of the cubic p0, c1, c2, p3.
Segment curve(Point p0, Point c1, Point c2, Point p3)
{
    return {p3, first_of({direction(p0, c1), direction(p0, c2), direction(p0, p3)}),
            first_of({direction(c2, p3), direction(c1, p3), direction(p0, p3)})};
}

double angle_of(Point d) { return std::atan2(d.y, d.x); }

// The bisector of in and out; one alone where there is one.
double bisector(const Direction& in, const Direction& out)
{
    if (in && out) {
        const double a = angle_of(*in);
        double diff = angle_of(*out) - a;
        while (diff > std::numbers::pi) diff -= 2 * std::numbers::pi;
        while (diff <= -std::numbers::pi) diff += 2 * std::numbers::pi;
        return a + diff / 2;
    }
    if (in) return angle_of(*in);
    if (out) return angle_of(*out);
    return 0;
}

// The command segments of one figure: the curves an arc was cut into make
// one segment.
std::vector<Segment> segments_of(const Outline& outline)
{
    std::vector<Segment> out;
    const auto& a = outline.anchors;
    const std::size_t n = a.size();
    const std::size_t pieces = outline.closed ? n : (n ? n - 1 : 0);
    for (std::size_t i = 0; i < pieces; ++i) {
        const Anchor& from = a[i];
        const Anchor& to = a[(i + 1) % n];
        Segment piece = curve(from.p, from.out, to.in, to.p);
        if (i > 0 && from.within_arc && !out.empty()) {
            out.back().end = piece.end;
            if (piece.end_dir) out.back().end_dir = piece.end_dir;
        } else {
            out.push_back(piece);
        }
    }
    // A close after a segment that ended on the start: a segment of no length.
    if (outline.closed && outline.closed_on_start && n > 0) out.push_back({a[0].p, std::nullopt, std::nullopt});
    // A segment of no length points as the one before it (else the one after).
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!out[i].start_dir && !out[i].end_dir && i > 0) out[i].start_dir = out[i].end_dir = out[i - 1].end_dir;
    for (std::size_t i = out.size(); i-- > 0;)
        if (!out[i].start_dir && !out[i].end_dir && i + 1 < out.size())
            out[i].start_dir = out[i].end_dir = out[i + 1].start_dir;
    return out;
}

} // namespace

std::vector<MarkerVertex> marker_vertices(const std::vector<Outline>& outlines)
{
    std::vector<MarkerVertex> vertices;
    for (const Outline& outline : outlines) {
        if (outline.anchors.empty()) continue;
        const std::vector<Segment> segments = segments_of(outline);
        const Point start = outline.anchors.front().p;
        if (segments.empty()) {
            vertices.push_back({start, 0});
            continue;
        }
        // A closed figure turns at its start: in by its last segment.
        const Direction closing = outline.closed ? segments.back().end_dir : std::nullopt;
        vertices.push_back({start, bisector(closing, segments.front().start_dir)});
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const bool last = i + 1 == segments.size();
            const Direction out = !last ? segments[i + 1].start_dir
                                        : outline.closed ? segments.front().start_dir : std::nullopt;
            vertices.push_back({segments[i].end, bisector(segments[i].end_dir, out)});
        }
    }
    return vertices;
}

} // namespace formats::svg
