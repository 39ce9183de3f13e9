/*
 * Builds figures from drawing commands, with curves and arcs all passing through cubic_to().
 * figure_ is the one under way, current_ the pen and start_ the point a close returns to.
 * finish_figure() moves figure_ to done_ when a move, a close or take() ends it. take() comes last
 * and hands over the whole list.
 */
#include "formats/svg_in/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace formats::svg {

void transform_outlines(std::vector<Outline>& outlines, const Affine& m)
{
    for (auto& outline : outlines)
        for (auto& a : outline.anchors) {
            a.p = m.apply(a.p);
            a.in = m.apply(a.in);
            a.out = m.apply(a.out);
        }
}

void OutlineBuilder::move_to(Point p)
{
    if (open_) finish_figure(false);
    // Control points on the anchor itself mean a straight segment; cubic_to() later replaces out
    // if a curve leaves here.
    figure_.anchors.push_back({p, p, p});
    current_ = start_ = p;
    open_ = true;
}

void OutlineBuilder::ensure_figure()
{
    // A drawing command after close_path starts a new figure at the old start.
    if (!open_) move_to(current_);
}

void OutlineBuilder::line_to(Point p)
{
    ensure_figure();
    figure_.anchors.push_back({p, p, p});
    current_ = p;
}

void OutlineBuilder::cubic_to(Point c1, Point c2, Point p)
{
    ensure_figure();
    // A cubic is stored across two anchors: c1 leaves the previous one, c2 arrives at the new one.
    figure_.anchors.back().out = c1;
    figure_.anchors.push_back({p, c2, p});
    current_ = p;
}

void OutlineBuilder::quad_to(Point c, Point p)
{
    const Point p0 = current_;
    // The same curve as a cubic: each control point lies two thirds of the way from its end to c.
    // Along one axis, 0, 3, 6 gives control points 2 and 4.
    cubic_to({p0.x + 2.0 / 3.0 * (c.x - p0.x), p0.y + 2.0 / 3.0 * (c.y - p0.y)},
             {p.x + 2.0 / 3.0 * (c.x - p.x), p.y + 2.0 / 3.0 * (c.y - p.y)}, p);
}

void OutlineBuilder::arc_to(double rx, double ry, double rotation_deg, bool large_arc, bool sweep, Point p)
{
    // The endpoint-to-centre conversion of the SVG implementation notes,
    // then one cubic per quarter turn at most.
    const Point p0 = current_;
    if (p0 == p) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        line_to(p);
        return;
    }
    const double phi = rotation_deg * std::numbers::pi / 180.0;
    const double cos_phi = std::cos(phi), sin_phi = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes.
    const double dx = (p0.x - p.x) / 2, dy = (p0.y - p.y) / 2;
    const double x1 = cos_phi * dx + sin_phi * dy;
    const double y1 = -sin_phi * dx + cos_phi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // The radii are too short to span the chord and grow until they just do. Radii of 5 with ends
    // 20 apart give lambda 4 and become 10.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After such scaling num should be 0 but may round to just below it; max keeps the root from
    // being NaN.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses pass through both ends; the sign picks the centre that suits the flags.
    if (large_arc == sweep) coef = -coef;
    const double cx1 = coef * rx * y1 / ry;
    const double cy1 = -coef * ry * x1 / rx;
    const double cx = cos_phi * cx1 - sin_phi * cy1 + (p0.x + p.x) / 2;
    const double cy = sin_phi * cx1 + cos_phi * cy1 + (p0.y + p.y) / 2;

    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // atan2 gives the shorter way round; a full turn is added or taken off when its direction
    // disagrees with sweep. With sweep set, -90 degrees becomes 270, which is cut into three
    // pieces.
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;

    // The small allowance keeps a rounded quarter turn from being cut in two, and max gives a tiny
    // arc one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / pieces;
    // The control distance as a share of the derivative, about 0.552 for a quarter turn. It is
    // negative when step is, which turns the tangents the way the arc runs.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto on_ellipse = [&](double t) {
        return Point{cx + rx * std::cos(t) * cos_phi - ry * std::sin(t) * sin_phi,
                     cy + rx * std::cos(t) * sin_phi + ry * std::sin(t) * cos_phi};
    };
    auto derivative = [&](double t) {
        return Point{-rx * std::sin(t) * cos_phi - ry * std::cos(t) * sin_phi,
                     -rx * std::sin(t) * sin_phi + ry * std::cos(t) * cos_phi};
    };
    double t = theta1;
    for (int i = 0; i < pieces; ++i) {
        const double t2 = t + step;
        // The last piece ends on p itself, not on a computed point, so the exact comparison in
        // finish_figure() can still find a closed figure.
        const Point a = on_ellipse(t), b = i + 1 == pieces ? p : on_ellipse(t2);
        const Point da = derivative(t), db = derivative(t2);
        cubic_to({a.x + k * da.x, a.y + k * da.y}, {b.x - k * db.x, b.y - k * db.y}, b);
        // The last piece's end is a true vertex and stays unmarked.
        if (i + 1 < pieces) figure_.anchors.back().within_arc = true;
        t = t2;
    }
}

void OutlineBuilder::close_path()
{
    if (!open_) return;
    finish_figure(true);
    // open_ is now false, so a drawing command that follows starts a new figure here.
    current_ = start_;
}

void OutlineBuilder::finish_figure(bool closed)
{
    auto& anchors = figure_.anchors;
    // A closing segment that ends on the start anchor is the start anchor.
    if (closed && anchors.size() > 1 && anchors.back().p == anchors.front().p) {
        // The dropped anchor's arriving control point is kept, or a curved closing segment would
        // change shape. Corners A, B, C, A become three anchors.
        anchors.front().in = anchors.back().in;
        anchors.pop_back();
        figure_.closed_on_start = true;
    }
    figure_.closed = closed;
    done_.push_back(std::move(figure_));
    // Resets the flags as well, so closed_on_start does not carry over to the next figure.
    figure_ = {};
    open_ = false;
}

std::vector<Outline> OutlineBuilder::take()
{
    if (open_) finish_figure(false);
    return std::move(done_);
}

} // namespace formats::svg
