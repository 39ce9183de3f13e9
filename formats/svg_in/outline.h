// Outlines as the reader builds them before they become document paths:
// anchors with their direction points, in the file's user space, in double
// precision.
#pragma once

#include <vector>

#include "formats/svg_in/affine.h"

namespace formats::svg {

struct Anchor {
    Point p, in, out; // in: the control point arriving at p; out: leaving it
    // Where an arc was cut into curves: no vertex of the drawing commands
    // (markers are placed at vertices only).
    bool within_arc = false;
};

struct Outline {
    std::vector<Anchor> anchors;
    bool closed = false;
    // Closed by a segment that ended on the start before the close (the
    // two anchors there were made one): the close adds a vertex of no length.
    bool closed_on_start = false;
};

// Every anchor and direction point mapped by m (an affine map takes a bezier
// to the bezier of the mapped points, so nothing is approximated).
void transform_outlines(std::vector<Outline>& outlines, const Affine& m);

// Builds outlines from drawing commands, the way SVG path data draws:
// every figure starts with move_to; close_path ends it and the pen goes
// back to its start.
class OutlineBuilder {
public:
    void move_to(Point p);
    void line_to(Point p);
    void cubic_to(Point c1, Point c2, Point p);
    void quad_to(Point c, Point p);
    // An elliptical arc from the current point, as SVG's A command.
    void arc_to(double rx, double ry, double x_axis_rotation_deg, bool large_arc, bool sweep, Point p);
    void close_path();

    Point current() const { return current_; }
    std::vector<Outline> take();

private:
    void ensure_figure();
    void finish_figure(bool closed);

    std::vector<Outline> done_;
    Outline figure_;
    Point current_, start_;
    bool open_ = false;
};

} // namespace formats::svg
