// Walking along an outline by arc length, for text on a path: where a
// distance along it lands and which way the outline runs there.
#pragma once

#include <vector>

#include "formats/svg_in/outline.h"

namespace formats::svg {

class PathWalk {
public:
    // The outlines' figures one after the other, each curve flattened
    // finely enough for glyph placement; reversed when asked (side="right").
    explicit PathWalk(const std::vector<Outline>& outlines, bool reversed = false);

    double length() const { return total_; }

    // The point at distance s from the start and the direction there, in
    // radians (atan2 of the tangent, y downward as the file's space).
    // False when s lies off the path.
    bool at(double s, Point& p, double& angle) const;

private:
    std::vector<Point> points_;
    std::vector<double> lengths_; // cumulative, one per point
    std::vector<bool> starts_;    // a point that starts a figure: no segment leads to it
    double total_ = 0;
};

} // namespace formats::svg
