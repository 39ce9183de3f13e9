/*
 * Flattens outlines into one run of points when constructed, then answers at() by a binary search
 * over cumulative lengths and interpolation within the segment found. The three vectors stay
 * parallel, one entry per point. Gaps between figures add no length, so a distance past the end of
 * one figure carries on in the next.
 */
#include "formats/svg_in/path_walk.h"

#include <algorithm>
#include <cmath>

namespace formats::svg {

namespace {

constexpr int kSteps = 24; // per curve: well under a hundredth of a glyph off on label-sized curves

Point bezier(const Point& a, const Point& b, const Point& c, const Point& d, double t)
{
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

} // namespace

PathWalk::PathWalk(const std::vector<Outline>& outlines, bool reversed)
{
    std::vector<std::vector<Point>> figures;
    for (const Outline& outline : outlines) {
        if (outline.anchors.empty()) continue;
        std::vector<Point> figure{outline.anchors.front().p};
        const std::size_t n = outline.anchors.size();
        // A closed outline has one more edge, back to its first anchor, so its figure ends on the
        // point it began with.
        const std::size_t edges = outline.closed ? n : n - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const Anchor& from = outline.anchors[i];
            const Anchor& to = outline.anchors[(i + 1) % n];
            const bool straight = from.out == from.p && to.in == to.p;
            for (int k = 1; k <= (straight ? 1 : kSteps); ++k)
                figure.push_back(straight ? to.p : bezier(from.p, from.out, to.in, to.p, double(k) / kSteps));
        }
        figures.push_back(std::move(figure));
    }
    // Turning round both the order of the figures and the points in each reverses the whole walk.
    // It must come before the lengths are summed, so that distance 0 is the former end.
    if (reversed) {
        std::reverse(figures.begin(), figures.end());
        for (auto& figure : figures) std::reverse(figure.begin(), figure.end());
    }
    for (const auto& figure : figures)
        for (std::size_t i = 0; i < figure.size(); ++i) {
            const bool start = i == 0;
            // Figures 10 and 5 long, of one segment each, give the lengths 0, 10, 10, 15.
            if (!start) total_ += std::hypot(figure[i].x - figure[i - 1].x, figure[i].y - figure[i - 1].y);
            points_.push_back(figure[i]);
            lengths_.push_back(total_);
            starts_.push_back(start);
        }
}

bool PathWalk::at(double s, Point& p, double& angle) const
{
    if (points_.size() < 2 || s < 0 || s > total_) return false;
    // With those lengths, s = 10 finds the end of the first figure rather than the start of the
    // second, and s = 12 finds the last point, with t = 2 / 5 = 0.4.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), s);
    auto i = static_cast<std::size_t>(it - lengths_.begin());
    // The segment that ends at i, past the points where a figure starts.
    while (i < points_.size() && (i == 0 || starts_[i])) ++i;
    // Only figure starts were left, as when every figure is a single point.
    if (i >= points_.size()) return false;
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    const double span = lengths_[i] - lengths_[i - 1];
    // A segment of no length would divide zero by zero.
    const double t = span > 0 ? std::clamp((s - lengths_[i - 1]) / span, 0.0, 1.0) : 0;
    p = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    angle = std::atan2(b.y - a.y, b.x - a.x);
    return true;
}

} // namespace formats::svg
