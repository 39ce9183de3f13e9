/*
 * Turns a gradient into the text of a PDF pattern dictionary. The stops are first expressed as
 * components of one color space, then joined into stretches of a single period, and that period is
 * repeated or mirrored over the range of t the art covers. The shading's coordinates are stretched
 * over the same range, so function and geometry must keep using the same first and last period.
 * Color and opacity ramps share this path and differ just in the color space handed to it, which
 * makes a mask line up with the colors it fades.
 */
#include "formats/pdf/pdf_shading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "formats/pdf/pdf_syntax.h"
#include "simhost/document/matrix.h"

namespace formats::pdf {

namespace {

// Most periods a reflected or repeated ramp is laid out in.
constexpr int kMaxPeriods = 4096;

// Counts a process ink with no color at all as white; a spot at tint 0 is not white by this test,
// but ink_space accepts it by its own ink.
bool white(const Ink& ink)
{
    return ink.kind == Ink::Kind::Process && ink.cmyk.cyan == 0 && ink.cmyk.magenta == 0 && ink.cmyk.yellow == 0 &&
           ink.cmyk.black == 0;
}

// The shading's color space and each stop's components in it.
struct InkSpace {
    std::string array;
    // Parallel to the gradient's stops: period() pairs stop i's position with entry i here, so
    // both lists need the same length and order.
    std::vector<std::vector<double>> stops;
};

// Tries the simplest space first: plain CMYK, then a single ink's tint, then DeviceN. Just the
// last one writes a stream object, for its tint transform.
InkSpace ink_space(const std::vector<Ink>& inks, const StreamWriter& stream)
{
    InkSpace space;
    const bool process = std::all_of(inks.begin(), inks.end(), [](const Ink& i) {
        return i.kind == Ink::Kind::Process || i.kind == Ink::Kind::None;
    });
    if (process) {
        space.array = "/DeviceCMYK";
        for (const Ink& i : inks) space.stops.push_back({i.cmyk.cyan, i.cmyk.magenta, i.cmyk.yellow, i.cmyk.black});
        return space;
    }
    // The spot inks in order of first use (registration as its own).
    std::vector<const Ink*> spots;
    // The pointers refer into inks, which outlives them here. Two stops share an entry when kind
    // and custom_id agree, whatever their tints.
    for (const Ink& i : inks)
        if ((i.kind == Ink::Kind::Spot || i.kind == Ink::Kind::Registration) &&
            std::none_of(spots.begin(), spots.end(), [&](const Ink* s) {
                return s->kind == i.kind && s->custom_id == i.custom_id;
            }))
            spots.push_back(&i);
    // White and empty stops fit a one-ink ramp because both are that ink at tint 0. A process stop
    // with any color in it does not, and sends the gradient to DeviceN.
    const bool one_ink = spots.size() == 1 && std::all_of(inks.begin(), inks.end(), [&](const Ink& i) {
        return white(i) || i.kind == Ink::Kind::None || (i.kind == spots[0]->kind && i.custom_id == spots[0]->custom_id);
    });
    if (one_ink) {
        const Ink& ink = *spots[0];
        space.array = ink.kind == Ink::Kind::Registration ? separation_array("All", {1, 1, 1, 1})
                                                          : separation_array(ink.name, ink.cmyk);
        // A spot at 80% running to white becomes the stops 0.8 and 0.
        for (const Ink& i : inks) space.stops.push_back({i.kind == ink.kind ? i.tint : 0.0});
        return space;
    }
    // DeviceN over the four process inks and every spot.  Registration is
    // every ink at its tint: the four process inks and each spot.
    std::vector<const Ink*> named;
    for (const Ink* s : spots)
        if (s->kind == Ink::Kind::Spot) named.push_back(s);
    // Registration adds no colorant of its own, so n is 4 plus the spots; with registration and
    // process stops alone it stays 4.
    const std::size_t n = 4 + named.size();
    std::string names = "[/Cyan /Magenta /Yellow /Black";
    for (const Ink* s : named) names += " " + name(s->name);
    names += "]";
    // The tint transform: each process output is its own component plus
    // every spot's alternate at its tint, at most 1.
    std::string code = "{";
    // The index is the same for each output: input `out` lies n - 1 - out below the top input, and
    // the outputs already pushed add `out` back.
    for (std::size_t out = 0; out < 4; ++out) {
        // The stack holds the n inputs; copy input `out` to the top.
        code += " " + std::to_string(n - 1) + " index";
        for (std::size_t k = 0; k < named.size(); ++k) {
            const HostFourComponents& a = named[k]->cmyk;
            const double alt[4] = {a.cyan, a.magenta, a.yellow, a.black};
            // A spot with none of this process ink in its alternate would add zero, so its term is
            // left out.
            if (alt[out] == 0) continue;
            // Above spot k's input lie the later spots, the finished outputs and the running sum.
            // With one spot and magenta as the output (n = 5, k = 0, out = 1) that is 5 - 4 - 0 +
            // 1 = 2: the sum is at 0, cyan's output at 1, the spot at 2.
            code += " " + std::to_string(n - 4 - k + out) + " index " + number(alt[out]) + " mul add";
        }
        code += " dup 1 gt {pop 1} if";
    }
    // The four outputs over the n inputs: roll the inputs away.
    code += " " + std::to_string(n + 4) + " 4 roll";
    for (std::size_t i = 0; i < n; ++i) code += " pop";
    code += " }";
    std::string domain, range = "[0 1 0 1 0 1 0 1]";
    for (std::size_t i = 0; i < n; ++i) domain += i ? " 0 1" : "0 1";
    space.array = "[/DeviceN " + names + " /DeviceCMYK " +
                  stream("/FunctionType 4 /Domain [" + domain + "] /Range " + range, code) + "]";
    // Each stop needs n components in the order of the names. A spot at half tint, the only one,
    // gives 0 0 0 0 0.5; a stop without ink stays all zero.
    for (const Ink& i : inks) {
        std::vector<double> v(n, 0);
        if (i.kind == Ink::Kind::Process) v = {i.cmyk.cyan, i.cmyk.magenta, i.cmyk.yellow, i.cmyk.black};
        // The assignment above leaves a process stop with four components; its spots are filled in
        // as zero.
        v.resize(n, 0);
        if (i.kind == Ink::Kind::Registration) std::fill(v.begin(), v.end(), i.tint);
        for (std::size_t k = 0; k < named.size(); ++k)
            if (i.kind == Ink::Kind::Spot && i.custom_id == named[k]->custom_id) v[4 + k] = i.tint;
        space.stops.push_back(std::move(v));
    }
    return space;
}

std::string components(const std::vector<double>& v)
{
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) s += ' ';
        append_number(s, v[i]);
    }
    return s + "]";
}

// One stretch of the ramp: from t0 to t1 the color runs from c0 to c1.
struct Segment {
    double t0, t1;
    // Borrowed from the InkSpace, which has to outlive the stretches.
    const std::vector<double>*c0, *c1;
};

// The stretches of one period, 0 to 1, the end colors held to the ends.
std::vector<Segment> period(const simhost::Gradient& gradient, const InkSpace& space)
{
    // Needs at least one stop, with ramps in rising order. Two stops at the same ramp get no
    // stretch between them, which makes a hard edge: stops at 0, 0.5, 0.5 and 1 give 0 to 0.5 in
    // the first pair's colors and 0.5 to 1 in the second's.
    std::vector<Segment> out;
    const auto& stops = gradient.stops;
    const std::size_t n = stops.size();
    if (stops.front().ramp > 0) out.push_back({0, stops.front().ramp, &space.stops.front(), &space.stops.front()});
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (stops[i + 1].ramp > stops[i].ramp)
            out.push_back({stops[i].ramp, stops[i + 1].ramp, &space.stops[i], &space.stops[i + 1]});
    if (stops.back().ramp < 1) out.push_back({stops.back().ramp, 1, &space.stops.back(), &space.stops.back()});
    if (out.empty()) out.push_back({0, 1, &space.stops.back(), &space.stops.back()});
    return out;
}

// A stitching function over [first, last) periods, each a copy of the
// period (reflect: every other one mirrored).
std::string ramp_function(const std::vector<Segment>& base, int first, int last, bool reflect)
{
    // Stretches are gathered in rising t, which the stitching function's bounds require.
    std::vector<Segment> all;
    for (int p = first; p < last; ++p) {
        // Testing against 0 rather than 1 also catches negative periods, since -1 % 2 is -1 in
        // C++.
        const bool mirrored = reflect && (p % 2 != 0);
        if (!mirrored) {
            for (const Segment& s : base) all.push_back({p + s.t0, p + s.t1, s.c0, s.c1});
        } else {
            // Walked backwards with the colors swapped, so t still rises: in period 1 a stretch
            // from 0 to 0.25 becomes 1.75 to 2, running from its end color to its start color.
            for (auto s = base.rbegin(); s != base.rend(); ++s) all.push_back({p + 1 - s->t1, p + 1 - s->t0, s->c1, s->c0});
        }
    }
    auto exponential = [](const Segment& s) {
        return "<< /FunctionType 2 /Domain [0 1] /C0 " + components(*s.c0) + " /C1 " + components(*s.c1) + " /N 1 >>";
    };
    const std::string domain = "[" + number(first) + " " + number(last) + "]";
    // A type 2 function uses t itself as the blend, so this form is right just for the domain 0 to
    // 1. One stretch means one period, and pattern_in keeps first at or below 0 and last at or
    // above 1, so that period is 0 to 1.
    if (all.size() == 1) {
        // One stretch over the whole domain.
        return "<< /FunctionType 2 /Domain " + domain + " /C0 " + components(*all[0].c0) + " /C1 " +
               components(*all[0].c1) + " /N " + "1 >>";
    }
    std::string functions = "[", bounds = "[", encode = "[";
    for (std::size_t i = 0; i < all.size(); ++i) {
        functions += (i ? " " : "") + exponential(all[i]);
        // The inner edges alone: the domain already gives the outer two, so k stretches have k - 1
        // bounds.
        if (i) bounds += (i > 1 ? " " : "") + number(all[i].t0);
        // Maps each stretch back to 0 to 1, the domain of its own function.
        encode += i ? " 0 1" : "0 1";
    }
    return "<< /FunctionType 3 /Domain " + domain + " /Functions " + functions + "] /Bounds " + bounds +
           "] /Encode " + encode + "] >>";
}

HostMatrix invert(const HostMatrix& m, bool& ok)
{
    // Worked out in double, then narrowed to the matrix's type. A scale of 2 with a shift of 10
    // inverts to a scale of 0.5 and a shift of -5. A matrix without an inverse answers identity
    // with ok false, so callers must look at ok.
    const double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    ok = det != 0 && std::isfinite(det);
    if (!ok) return simhost::kIdentity;
    const double a = m.d / det, b = -m.b / det, c = -m.c / det, d = m.a / det;
    return {static_cast<HostReal>(a), static_cast<HostReal>(b), static_cast<HostReal>(c), static_cast<HostReal>(d),
            static_cast<HostReal>(-(m.tx * a + m.ty * c)), static_cast<HostReal>(-(m.tx * b + m.ty * d))};
}

} // namespace

std::string separation_array(const std::string& ink_name, const HostFourComponents& c1)
{
    // Tint 0 is no ink and tint 1 the full alternate, with a straight line between.
    return "[/Separation " + name(ink_name) + " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [" +
           number(c1.cyan) + " " + number(c1.magenta) + " " + number(c1.yellow) + " " + number(c1.black) +
           "] /N 1 >>]";
}

namespace {

std::string pattern_in(const PaintGradient& paint, const InkSpace& space, const HostRect& bounds,
                       const HostMatrix& to_parent);

} // namespace

std::string shading_pattern(const PaintGradient& paint, const HostRect& bounds, const HostMatrix& to_parent,
                            const StreamWriter& stream)
{
    // stop_inks must hold one ink for each of the gradient's stops, in the same order.
    return pattern_in(paint, ink_space(paint.stop_inks, stream), bounds, to_parent);
}

std::string opacity_pattern(const PaintGradient& paint, const HostRect& bounds, const HostMatrix& to_parent)
{
    InkSpace space;
    space.array = kLinearGray;
    for (const auto& stop : paint.gradient->stops) space.stops.push_back({stop.opacity});
    return pattern_in(paint, space, bounds, to_parent);
}

const char* const kLinearGray = "[/CalGray << /WhitePoint [0.9505 1 1.089] /Gamma 1 >>]";

bool stops_vary_in_opacity(const PaintGradient& paint)
{
    // With no stops the lambda never runs and the answer is false; stops_opacity, though, reads
    // the first stop and needs one.
    const auto& stops = paint.gradient->stops;
    return std::any_of(stops.begin(), stops.end(), [&](const auto& s) { return s.opacity != stops.front().opacity; });
}

double stops_opacity(const PaintGradient& paint)
{
    // Answers 1 for differing opacities because a soft mask then carries them, and a constant on
    // top would fade the art twice.
    return stops_vary_in_opacity(paint) ? 1 : paint.gradient->stops.front().opacity;
}

namespace {

std::string pattern_in(const PaintGradient& paint, const InkSpace& space, const HostRect& bounds,
                       const HostMatrix& to_parent)
{
    const simhost::Gradient& gradient = *paint.gradient;
    const HostGradientComponents& g = paint.placement;
    const bool radial = gradient.kind == kHostRadialGradient;
    const double angle = g.angle * std::numbers::pi / 180;
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double ox = g.origin.h, oy = g.origin.v, length = g.length;
    // Held short of the edge so the focus stays inside the circle; the divisor length - hilite
    // below is then at least 0.2% of the length. A length of 100 puts the focus at most 99.8 from
    // the center.
    const double hilite = std::min<double>(g.hilite_length, 0.998) * length;
    const double hangle = (g.angle + g.hilite_angle) * std::numbers::pi / 180;
    const double fx = ox + hilite * std::cos(hangle), fy = oy + hilite * std::sin(hangle);

    // The periods the art's corners need, in gradient space.
    int first = 0, last = 1;
    bool invertible = false;
    const HostMatrix to_gradient = invert(g.matrix, invertible);
    // A pad gradient needs one period, as /Extend carries its end colors on. Without an inverse
    // the corners cannot be placed, so one period has to do there too.
    if (gradient.spread != simhost::GradientSpread::pad && invertible && length > 0) {
        double lo = 0, hi = 1;
        for (HostPoint corner : {HostPoint{bounds.left, bounds.top}, HostPoint{bounds.right, bounds.top},
                                 HostPoint{bounds.left, bounds.bottom}, HostPoint{bounds.right, bounds.bottom}}) {
            // Corners are enough: both formulas for t reach their largest value over a rectangle
            // at a corner, and the axial one its smallest too.
            const HostPoint p = simhost::apply(to_gradient, corner);
            double t = 0;
            if (!radial) {
                t = ((p.h - ox) * ux + (p.v - oy) * uy) / length;
            } else {
                // Inside the circle of step t once |p - f| <= t (r - |c - f|).
                t = std::hypot(p.h - fx, p.v - fy) / (length - hilite);
            }
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        // Whole periods that cover the range: t from -1.3 to 2.4 gives first -2 and last 3. The
        // limits apply before the cast, so a huge t cannot overflow int. A radial ramp starts at
        // 0, since a circle has no negative radius.
        first = radial ? 0 : static_cast<int>(std::floor(std::max<double>(lo, -kMaxPeriods / 2)));
        last = static_cast<int>(std::ceil(std::min<double>(hi, first + kMaxPeriods)));
        if (last <= first) last = first + 1;
    }
    const std::string function =
        ramp_function(period(gradient, space), first, last, gradient.spread == simhost::GradientSpread::reflect);

    std::string coords = "[";
    auto put = [&](double v) {
        if (coords.size() > 1) coords += ' ';
        append_number(coords, v);
    };
    // The axis runs from step first to step last, so t still grows by 1 per length. Origin 0,
    // angle 0, length 100 and periods -2 to 3 give the coordinates -200 0 300 0 for the domain -2
    // to 3.
    if (!radial) {
        for (double v : {ox + first * length * ux, oy + first * length * uy, ox + last * length * ux,
                         oy + last * length * uy})
            put(v);
    } else {
        // Step t is the circle about f + t (c - f) of radius t r.
        for (double v : {fx + first * (ox - fx), fy + first * (oy - fy), first * length, fx + last * (ox - fx),
                         fy + last * (oy - fy), last * length})
            put(v);
    }
    coords += "]";
    // Gradient space to page, then page to parent, in that order: a pattern's matrix leads to its
    // parent's default space, whatever transform is current when it is painted.
    const HostMatrix m = simhost::then(g.matrix, to_parent);
    std::string matrix = "[";
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        if (matrix.size() > 1) matrix += ' ';
        append_number(matrix, v);
    }
    matrix += "]";
    return "<< /PatternType 2 /Matrix " + matrix + " /Shading << /ShadingType " + (radial ? "3" : "2") +
           " /ColorSpace " + space.array + " /Coords " + coords + " /Domain [" + number(first) + " " + number(last) +
           "] /Function " + function + " /Extend [true true] >> >>";
}

} // namespace

} // namespace formats::pdf
