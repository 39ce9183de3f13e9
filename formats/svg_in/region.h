// Areas as sets of points, for what one path with one fill rule cannot say:
// the union of a clip path's children, each filled by its own rule, cut by
// the clip paths they carry, and a stroke's outline.  Curves are flattened
// to straight lines within a tolerance; the set operations are Clipper's,
// on integer coordinates of a fixed grid.
#pragma once

#include <stdexcept>
#include <vector>

#include <clipper.hpp>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/outline.h"

namespace formats::svg {

// A point too far out for the grid: the element is refused by its reader.
struct RegionRangeError : std::range_error {
    using std::range_error::range_error;
};

class Region {
public:
    // The grid: `units` integer steps to one unit of the space the region
    // lives in; curves are flattened to within `tolerance` of those units.
    struct Grid {
        double units = 1024;
        double tolerance = 0.005;
    };

    Region() = default;
    explicit Region(Grid grid) : grid_(grid) {}

    // The area the closed outlines fill by the rule (open ones are closed,
    // as filling closes them).
    static Region filled(const std::vector<Outline>& outlines, bool even_odd, Grid grid);
    // A polygon taken as given (its area is where its winding is positive
    // once oriented counterclockwise), for building a stroke piece by piece.
    void add_polygon(const std::vector<Point>& corners);
    // Rings that bound one area together (an outer edge and a hole running
    // the other way), turned together so that the area counts as added.
    void add_figure(const std::vector<std::vector<Point>>& rings);

    void unite(const Region& other);
    void intersect(const Region& other);
    // Merges what add_polygon added into non-overlapping polygons.
    void normalize();

    bool empty() const { return paths_.empty(); }
    // Outer edges counterclockwise, holes clockwise: filled by the nonzero
    // rule, or even-odd, alike.
    std::vector<Outline> outlines() const;
    const Grid& grid() const { return grid_; }

private:
    ClipperLib::IntPoint to_grid(Point p) const;
    void combine(const Region& other, ClipperLib::ClipType type);

    Grid grid_;
    ClipperLib::Paths paths_;
};

// The points of an outline's figure with its curves flattened to within
// tolerance, the first anchor first; a closed figure does not repeat it.
std::vector<Point> flattened(const Outline& outline, double tolerance, std::vector<bool>* corners = nullptr);

} // namespace formats::svg
