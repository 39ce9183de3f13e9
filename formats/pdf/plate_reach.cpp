/*
 * Walks the printing plate with a visitor that folds the numbers it meets into one running maximum
 * of absolute values. Positions go through point, which takes the origin off first; lengths and
 * matrix coefficients go to see unshifted.
 */
#include "formats/pdf/plate_reach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formats/out/plate_walk.h"

namespace formats::pdf {

namespace {

class PlateReach : public PlateVisitor {
public:
    explicit PlateReach(HostPoint origin) : origin_(origin) {}

    double reach() const { return reach_; }

    void begin_group(const PlateGroup& group) override
    {
        if (group.clip) outline(group.clip->outline);
    }
    void end_group(const PlateGroup&) override {}

    void path(const PlatePath& path) override
    {
        outline(path.outline);
        style(path.paint.style);
    }

    void text(const PlateText& text) override
    {
        matrix(text.matrix);
        for (const auto& run : text.runs) {
            see(run.size);
            style(run.paint.style);
        }
    }

    void placed(const PlatePlaced& placed) override
    {
        if (!placed.image.image) return; // not drawn
        matrix(placed.image.matrix);
    }

private:
    // NaN sticks: std::max(reach_, NaN) would return reach_ and lose it, so it is tested first,
    // and later numbers leave it alone. Infinity simply becomes the maximum.
    void see(double v)
    {
        if (std::isnan(v)) reach_ = std::numeric_limits<double>::quiet_NaN();
        else if (!std::isnan(reach_)) reach_ = std::max(reach_, std::fabs(v));
    }

    void outline(const Outline& outline)
    {
        for (const simhost::Art& figure : outline)
            for (const HostPathSegment& s : figure.segments)
                for (const HostPoint& p : {s.p, s.in, s.out}) point(p.h, p.v);
    }

    // With origin (100, 50), the point (70, 650) counts as 30 and 600.
    void point(double h, double v)
    {
        see(h - origin_.h);
        see(v - origin_.v);
    }

    void matrix(const HostMatrix& m)
    {
        for (double v : {m.a, m.b, m.c, m.d}) see(v);
        point(m.tx, m.ty);
    }

    // Measured whether or not the stroke shows.
    void style(const HostPathStyle& style)
    {
        see(style.stroke.width);
        see(style.stroke.miter_limit);
        see(style.stroke.dash.offset);
        // The clamp keeps the index inside the array whatever count holds; a negative count reads
        // no dashes.
        for (int i = 0; i < std::clamp<int32_t>(style.stroke.dash.count, 0, kHostMaxDashes); ++i)
            see(style.stroke.dash.array[i]);
    }

    HostPoint origin_;
    // Stays 0 for a plate with nothing to measure.
    double reach_ = 0;
};

} // namespace

double plate_reach(const simhost::Document& document, HostPoint origin)
{
    PlateReach reach(origin);
    walk_plate(document, reach, PlateScope::printing);
    return reach.reach();
}

} // namespace formats::pdf
