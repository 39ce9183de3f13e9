/*
 * Builds the outlines of the basic shapes by feeding an OutlineBuilder a move, then lines and
 * cubics, and taking the finished outline back out. Rectangles and ellipses are closed and run
 * clockwise on SVG's downward y axis, a line stays open, and a point list is closed only when the
 * caller asks. Rounded parts are quarter ellipses whose control points come from one shared
 * constant. Nothing is kept between calls.
 */
#include "formats/svg_in/shapes.h"

#include <algorithm>

#include "formats/svg_in/number_scanner.h"

namespace formats::svg {

namespace {
// Control distance of a quarter ellipse, as a fraction of its radius.
constexpr double kQuarter = 0.5522847498307936;
} // namespace

Outline rect_outline(double x, double y, double w, double h, double rx, double ry)
{
    // A radius given alone serves for both, and only then is each cut to half its own side: a 100
    // by 20 rectangle with rx 30 and no ry first gets ry 30, then ends with rx 30 and ry 10.
    if (rx < 0 && ry < 0) rx = ry = 0;
    else if (rx < 0) rx = ry;
    else if (ry < 0) ry = rx;
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    OutlineBuilder b;
    if (rx <= 0 || ry <= 0) {
        b.move_to({x, y});
        b.line_to({x + w, y});
        b.line_to({x + w, y + h});
        b.line_to({x, y + h});
        b.close_path();
    } else {
        const double kx = rx * kQuarter, ky = ry * kQuarter;
        b.move_to({x + rx, y});
        b.line_to({x + w - rx, y});
        b.cubic_to({x + w - rx + kx, y}, {x + w, y + ry - ky}, {x + w, y + ry});
        b.line_to({x + w, y + h - ry});
        b.cubic_to({x + w, y + h - ry + ky}, {x + w - rx + kx, y + h}, {x + w - rx, y + h});
        b.line_to({x + rx, y + h});
        b.cubic_to({x + rx - kx, y + h}, {x, y + h - ry + ky}, {x, y + h - ry});
        b.line_to({x, y + ry});
        b.cubic_to({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
        b.close_path();
    }
    return std::move(b.take().front());
}

Outline ellipse_outline(double cx, double cy, double rx, double ry)
{
    const double kx = rx * kQuarter, ky = ry * kQuarter;
    OutlineBuilder b;
    b.move_to({cx + rx, cy});
    b.cubic_to({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    b.cubic_to({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    b.cubic_to({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    b.cubic_to({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    b.close_path();
    return std::move(b.take().front());
}

Outline line_outline(Point a, Point b)
{
    OutlineBuilder builder;
    builder.move_to(a);
    builder.line_to(b);
    return std::move(builder.take().front());
}

bool points_outline(std::string_view points, bool closed, Outline& outline, std::string& error)
{
    NumberScanner in(points);
    OutlineBuilder b;
    in.skip_spaces();
    bool first = true;
    // On an error the points read so far make the shape, as SVG draws it.
    auto finish = [&] {
        if (closed) b.close_path();
        auto outlines = b.take();
        // Text without a single point never reaches move_to, so there may be nothing to take and
        // the result is an empty outline.
        outline = outlines.empty() ? Outline{} : std::move(outlines.front());
    };
    auto bad = [&](const std::string& what) {
        error = what;
        finish();
        return false;
    };
    // A point is added only once both its numbers are read, so "10,20 30" fails with the outline
    // holding just (10, 20).
    while (!in.at_end()) {
        double x = 0, y = 0;
        if (!in.number(x)) return bad("bad number at character " + std::to_string(in.position() + 1) + " of the points");
        in.skip_separators();
        if (in.at_end()) return bad("an odd number of coordinates in the points");
        if (!in.number(y)) return bad("bad number at character " + std::to_string(in.position() + 1) + " of the points");
        in.skip_separators();
        if (first) b.move_to({x, y});
        else b.line_to({x, y});
        first = false;
    }
    finish();
    return true;
}

} // namespace formats::svg
