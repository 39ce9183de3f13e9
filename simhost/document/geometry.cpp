// Bounds of art as the host measures them.
//
// A path is measured curve by curve: each cubic from an anchor's out point
// to the next anchor's in point is mapped by the matrix first (an affine map
// of a Bezier curve is the Bezier curve of the mapped control points), and
// its extent on each axis comes from the roots of its derivative, so a curve
// gives where it really runs, never where its control points lie.
#include "simhost/document/geometry.h"

#include <algorithm>
#include <cmath>

#include "simhost/document/document.h"
#include "simhost/document/matrix.h"
#include "simhost/document/placed_data.h"
#include "simhost/document/text_data.h"

namespace simhost {

namespace {

// A growing rectangle in doubles, empty until the first point.
struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    void add(double h, double v)
    {
        if (empty) {
            left = right = h;
            top = bottom = v;
            empty = false;
            return;
        }
        left = std::min(left, h);
        right = std::max(right, h);
        bottom = std::min(bottom, v);
        top = std::max(top, v);
    }
    void add(const HostRect& r)
    {
        add(r.left, r.top);
        add(r.right, r.bottom);
    }
    void grow(double by)
    {
        left -= by;
        right += by;
        bottom -= by;
        top += by;
    }
    HostRect rect() const
    {
        return {static_cast<HostReal>(left), static_cast<HostReal>(top), static_cast<HostReal>(right),
                static_cast<HostReal>(bottom)};
    }
};

double cubic(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The parameters in (0, 1) where one coordinate of the cubic turns: the roots
// of its derivative, (a - 2b + c) t^2 + 2 (b - a) t + a with a, b, c the
// differences of successive control values.
int turning_points(double p0, double p1, double p2, double p3, double out[2])
{
    const double a = p1 - p0, b = p2 - p1, c = p3 - p2;
    const double qa = a - 2 * b + c, qb = 2 * (b - a), qc = a;
    int n = 0;
    auto keep = [&](double t) {
        if (t > 0 && t < 1) out[n++] = t;
    };
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), 1e-300});
    if (std::fabs(qa) <= 1e-12 * scale) {
        if (std::fabs(qb) > 1e-12 * scale) keep(-qc / qb);
        return n;
    }
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return n;
    const double root = std::sqrt(disc);
    // The numerically stable pair of roots.
    const double q = -0.5 * (qb + (qb < 0 ? -root : root));
    keep(q / qa);
    if (q != 0) keep(qc / q);
    return n;
}

void add_curve(Extent& e, HostPoint p0, HostPoint p1, HostPoint p2, HostPoint p3)
{
    e.add(p0.h, p0.v);
    e.add(p3.h, p3.v);
    double t[2];
    for (int i = 0, n = turning_points(p0.h, p1.h, p2.h, p3.h, t); i < n; ++i)
        e.add(cubic(p0.h, p1.h, p2.h, p3.h, t[i]), cubic(p0.v, p1.v, p2.v, p3.v, t[i]));
    for (int i = 0, n = turning_points(p0.v, p1.v, p2.v, p3.v, t); i < n; ++i)
        e.add(cubic(p0.h, p1.h, p2.h, p3.h, t[i]), cubic(p0.v, p1.v, p2.v, p3.v, t[i]));
}

// How much a matrix scales lengths, on average: what a stroke's width
// becomes when the bounds are asked for after a matrix.
double length_scale(const HostMatrix* m)
{
    if (!m) return 1;
    return std::sqrt(std::fabs(static_cast<double>(m->a) * m->d - static_cast<double>(m->b) * m->c));
}

bool path_extent(const Art& path, const HostMatrix* m, int32_t options, Extent& out)
{
    thread_local std::vector<HostPathSegment> scratch;
    const auto& s = path.segments.view(scratch);
    if (s.empty()) return false;
    const HostMatrix& mm = m ? *m : kIdentity;
    Extent e;
    e.add(apply(mm, s[0].p).h, apply(mm, s[0].p).v);
    const std::size_t curves = path.closed && s.size() > 1 ? s.size() : s.size() - 1;
    for (std::size_t i = 0; i < curves; ++i) {
        const HostPathSegment& from = s[i];
        const HostPathSegment& to = s[(i + 1) % s.size()];
        add_curve(e, apply(mm, from.p), apply(mm, from.out), apply(mm, to.in), apply(mm, to.p));
    }
    if ((options & kHostVisibleBounds) && path.style->stroke_paint && path.style->stroke.width > 0)
        e.grow(0.5 * path.style->stroke.width * length_scale(m));
    out.add(e.rect());
    return true;
}

// The corners of a rectangle after m, as a rectangle.
void add_mapped_rect(Extent& out, const HostRect& r, const HostMatrix* m)
{
    if (!m) {
        out.add(r);
        return;
    }
    for (HostPoint corner : {HostPoint{r.left, r.top}, HostPoint{r.right, r.top}, HostPoint{r.left, r.bottom},
                             HostPoint{r.right, r.bottom}}) {
        const HostPoint p = apply(*m, corner);
        out.add(p.h, p.v);
    }
}

bool extent(const Art& art, const HostMatrix* m, int32_t options, Extent& out, int depth);

bool container_extent(const Art& art, const HostMatrix* m, int32_t options, Extent& out, int depth)
{
    // A container is the union of its members at every depth; empty members
    // add nothing.  Walked without recursion, so deep nesting is safe.
    bool any = false;
    Document::for_each_in(const_cast<Art&>(art), [&](Art& inner) {
        if (!inner.is_container()) any = extent(inner, m, options, out, depth + 1) || any;
    });
    return any;
}

bool extent(const Art& art, const HostMatrix* m, int32_t options, Extent& out, int depth)
{
    // Plug-in objects nest result art; a loop of them must end somewhere.
    if (depth > 10000) return false;
    switch (art.type) {
    case kHostGroupArt:
    case kHostCompoundPathArt:
        return container_extent(art, m, options, out, depth);
    case kHostPathArt:
        return path_extent(art, m, options, out);
    case kHostTextArt: {
        HostRect r;
        if (!text_bounds(art, options, &r)) return false;
        add_mapped_rect(out, r, m);
        return true;
    }
    case kHostPlacedArt:
    case kHostRasterArt: {
        if (!art.placed()) return false;
        // The placed matrix maps the unit square onto the page.
        const HostMatrix& pm = art.placed()->matrix;
        const HostMatrix whole = m ? then(pm, *m) : pm;
        add_mapped_rect(out, HostRect{0, 1, 1, 0}, &whole);
        return true;
    }
    case kHostPluginArt:
        return art.result() && !art.result()->disposed && extent(*art.result(), m, options, out, depth + 1);
    default:
        return false;
    }
}

} // namespace

HostErr art_bounds(const Art& art, const HostMatrix* m, int32_t options, HostRect* bounds)
{
    if (!bounds) return kHostBadParameterErr;
    if (art.disposed) return kHostBadParameterErr;
    Extent e;
    if (!extent(art, m, options, e, 0) || e.empty) {
        // A group or compound path with nothing in it that has an extent is
        // still an object: it measures as an empty rectangle at the origin,
        // so that a walk over all art goes on past it.
        if (!art.is_container()) return kHostCantErr;
        *bounds = HostRect{0, 0, 0, 0};
        return kHostNoErr;
    }
    *bounds = e.rect();
    return kHostNoErr;
}

} // namespace simhost
