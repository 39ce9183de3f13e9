#include "formats/out/copy_instances.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <set>

#include "simhost/document/geometry.h"
#include "simhost/document/placed_data.h"
#include "simhost/document/text_data.h"

namespace formats {

using simhost::Art;

namespace {

constexpr int32_t kDrawnAttributes = kHostArtHidden | kHostArtLocked;

// The translation an object moved by from its counterpart, as the members
// of one copy agree on it.  Positions are single precision, so two of them
// agree within a few units of the last place at the copy's distance from
// the origin.
class Offset {
public:
    explicit Offset(double reach) : tolerance_(1e-3 + 1e-6 * reach) {}
    bool agree(double h, double v)
    {
        if (!known_) {
            known_ = true;
            h_ = h;
            v_ = v;
            return std::isfinite(h) && std::isfinite(v);
        }
        return near(h, h_) && near(v, v_);
    }
    bool near(double a, double b) const { return std::fabs(a - b) <= tolerance_; }
    HostPoint point() const { return {static_cast<HostReal>(h_), static_cast<HostReal>(v_)}; }
    double tolerance() const { return tolerance_; }

private:
    double tolerance_;
    bool known_ = false;
    double h_ = 0, v_ = 0;
};

bool same_linear(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)); }

// A color, the same, or a gradient placed the same but moved by the offset.
bool same_color(const HostColor& a, const HostColor& b, Offset& t)
{
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case kHostGrayColor: return a.c.gray.gray == b.c.gray.gray;
    case kHostFourColor: {
        const auto &x = a.c.four, &y = b.c.four;
        return x.cyan == y.cyan && x.magenta == y.magenta && x.yellow == y.yellow && x.black == y.black;
    }
    case kHostThreeColor: {
        const auto &x = a.c.three, &y = b.c.three;
        return x.red == y.red && x.green == y.green && x.blue == y.blue;
    }
    case kHostCustomColor: return a.c.custom.custom_id == b.c.custom.custom_id && a.c.custom.tint == b.c.custom.tint;
    case kHostGradientColor: {
        const auto &x = a.c.gradient, &y = b.c.gradient;
        return x.gradient_id == y.gradient_id && x.origin.h == y.origin.h && x.origin.v == y.origin.v &&
               x.angle == y.angle && x.length == y.length && x.hilite_angle == y.hilite_angle &&
               x.hilite_length == y.hilite_length && same_linear(x.matrix.a, y.matrix.a) &&
               same_linear(x.matrix.b, y.matrix.b) && same_linear(x.matrix.c, y.matrix.c) &&
               same_linear(x.matrix.d, y.matrix.d) &&
               t.agree(static_cast<double>(y.matrix.tx) - x.matrix.tx, static_cast<double>(y.matrix.ty) - x.matrix.ty);
    }
    case kHostNoneColor: return true;
    default: return false; // patterns are not drawn as copies
    }
}

bool same_style(const HostPathStyle& a, const HostPathStyle& b, Offset& t)
{
    const HostStrokeStyle &s = a.stroke, &u = b.stroke;
    if ((a.fill_paint != 0) != (b.fill_paint != 0) || (a.stroke_paint != 0) != (b.stroke_paint != 0)) return false;
    if ((a.clip != 0) != (b.clip != 0) || (a.even_odd != 0) != (b.even_odd != 0)) return false;
    if ((a.fill.overprint != 0) != (b.fill.overprint != 0) || (s.overprint != 0) != (u.overprint != 0)) return false;
    if (s.width != u.width || s.cap != u.cap || s.join != u.join || s.miter_limit != u.miter_limit) return false;
    if (s.dash.count != u.dash.count || (s.dash.count > 0 && s.dash.offset != u.dash.offset)) return false;
    for (int i = 0; i < std::clamp<int32_t>(s.dash.count, 0, kHostMaxDashes); ++i)
        if (s.dash.array[i] != u.dash.array[i]) return false;
    return same_color(a.fill.color, b.fill.color, t) && same_color(a.stroke.color, b.stroke.color, t);
}

// The matrix from an object's segments back to their base: a run compares
// one object with each of its copies in turn, so the last one's is kept
// (for one search: the document may change between them).
struct BackToBase {
    const Art* art = nullptr;
    bool invertible = false;
    double inv[6] = {};
};
thread_local BackToBase back_to_base;

// b's segments are a's moved by a translation: both are the same base
// segments under matrices whose difference is one.
bool same_segments(const Art& a, const Art& b, Offset& t)
{
    if (a.segments.base() != b.segments.base() || a.segments.size() != b.segments.size()) return false;
    BackToBase& back = back_to_base;
    if (back.art != &a) {
        double ma[6];
        const double det = a.segments.since_base(ma) ? ma[0] * ma[3] - ma[1] * ma[2] : 0;
        back.art = &a;
        back.invertible = std::fabs(det) > 1e-12;
        if (back.invertible) {
            const double inv[6] = {ma[3] / det, -ma[1] / det, -ma[2] / det, ma[0] / det,
                                   (ma[2] * ma[5] - ma[3] * ma[4]) / det, (ma[1] * ma[4] - ma[0] * ma[5]) / det};
            std::copy_n(inv, 6, back.inv);
        }
    }
    double mb[6];
    if (!back.invertible || !b.segments.since_base(mb)) return false;
    const double* inv = back.inv;
    // Then on to b's.
    const double r[6] = {inv[0] * mb[0] + inv[1] * mb[2],
                         inv[0] * mb[1] + inv[1] * mb[3],
                         inv[2] * mb[0] + inv[3] * mb[2],
                         inv[2] * mb[1] + inv[3] * mb[3],
                         inv[4] * mb[0] + inv[5] * mb[2] + mb[4],
                         inv[4] * mb[1] + inv[5] * mb[3] + mb[5]};
    constexpr double kLinear = 1e-9;
    if (std::fabs(r[0] - 1) > kLinear || std::fabs(r[1]) > kLinear || std::fabs(r[2]) > kLinear ||
        std::fabs(r[3] - 1) > kLinear)
        return false;
    return t.agree(r[4], r[5]);
}

bool same_placement(const simhost::CharacterPlacement& a, const simhost::CharacterPlacement& b);

bool same_runs(const simhost::TextRunData& a, const simhost::TextRunData& b, Offset& t)
{
    if (a.characters != b.characters || a.font_size != b.font_size || !(a.font == b.font)) return false;
    if (a.letter_spacing != b.letter_spacing || a.word_spacing != b.word_spacing ||
        a.baseline_shift != b.baseline_shift || a.placements.size() != b.placements.size())
        return false;
    for (std::size_t i = 0; i < a.placements.size(); ++i)
        if (!same_placement(a.placements[i], b.placements[i])) return false;
    return same_style(a.paint, b.paint, t);
}

bool same_placement(const simhost::CharacterPlacement& a, const simhost::CharacterPlacement& b)
{
    return a.offset == b.offset && a.has_x == b.has_x && a.has_y == b.has_y && a.x == b.x && a.y == b.y &&
           a.dx == b.dx && a.dy == b.dy && a.rotate == b.rotate && a.on_path == b.on_path && a.hidden == b.hidden &&
           a.anchor == b.anchor;
}

bool on_a_path(const simhost::TextData& text) { return text.path.art && !text.path.art->segments.empty(); }

// Text is copied whole: a copy is proven by its content, the same line
// placed by a matrix that differs by a translation.
bool same_text(const simhost::TextData& a, const simhost::TextData& b, Offset& t)
{
    if (on_a_path(a) || on_a_path(b) || a.anchor != b.anchor || a.runs.size() != b.runs.size()) return false;
    const HostMatrix &p = a.placement, &q = b.placement;
    if (p.a != q.a || p.b != q.b || p.c != q.c || p.d != q.d) return false;
    if (!t.agree(static_cast<double>(q.tx) - p.tx, static_cast<double>(q.ty) - p.ty)) return false;
    for (std::size_t i = 0; i < a.runs.size(); ++i)
        if (!same_runs(a.runs[i], b.runs[i], t)) return false;
    return true;
}

// A placed image's copy shows the same picture; proven by its link and
// picture, and a placement that differs by a translation.
bool same_placed(const simhost::PlacedData& a, const simhost::PlacedData& b, Offset& t)
{
    const HostMatrix &p = a.matrix, &q = b.matrix;
    return a.image == b.image && a.href == b.href && a.width == b.width && a.height == b.height && p.a == q.a &&
           p.b == q.b && p.c == q.c && p.d == q.d &&
           t.agree(static_cast<double>(q.tx) - p.tx, static_cast<double>(q.ty) - p.ty);
}

// Whether b is a drawn the same, moved by the offset t (found by the first
// member that says it).
bool same_under(const Art& a, const Art& b, Offset& t)
{
    if (a.type != b.type || a.disposed || b.disposed || a.mask != b.mask || a.clipped != b.clipped ||
        a.closed != b.closed || (a.attributes & kDrawnAttributes) != (b.attributes & kDrawnAttributes) ||
        a.name() != b.name() || a.transparency().opacity != b.transparency().opacity ||
        a.transparency().fill_opacity != b.transparency().fill_opacity ||
        a.transparency().stroke_opacity != b.transparency().stroke_opacity)
        return false;
    switch (a.type) {
    case kHostPathArt:
        return same_style(a.style, b.style, t) && same_segments(a, b, t);
    case kHostGroupArt:
    case kHostCompoundPathArt: {
        if (a.type == kHostCompoundPathArt && !same_style(a.style, b.style, t)) return false;
        const Art *x = a.first_child, *y = b.first_child;
        for (; x && y; x = x->next, y = y->next)
            if (!same_under(*x, *y, t)) return false;
        return !x && !y;
    }
    case kHostTextArt: return a.text() && b.text() && same_text(*a.text(), *b.text(), t);
    case kHostPlacedArt: return a.placed() && b.placed() && same_placed(*a.placed(), *b.placed(), t);
    default: return false; // plug-in and raster art are written as they are
    }
}

HostRect grown(HostRect r, double by)
{
    const auto b = static_cast<HostReal>(by);
    return {r.left - b, r.top + b, r.right + b, r.bottom - b};
}

void unite(std::optional<HostRect>& all, const HostRect& r)
{
    if (!all) {
        all = r;
        return;
    }
    all->left = std::min(all->left, r.left);
    all->bottom = std::min(all->bottom, r.bottom);
    all->right = std::max(all->right, r.right);
    all->top = std::max(all->top, r.top);
}

// How far past its visible bounds (the outline grown by half the stroke)
// a path's stroke reaches: the tips of its mitred joins, and the corners of
// square caps.
double stroke_overreach(const Art& path)
{
    const HostStrokeStyle& s = path.style->stroke;
    const double half = s.width / 2;
    if (!path.style->stroke_paint || !(half > 0)) return 0;
    std::vector<HostPathSegment> scratch;
    const std::vector<HostPathSegment>& seg = path.segments.view(scratch);
    const std::size_t n = seg.size();
    double reach = 0;
    if (!path.closed && s.cap == 2) reach = half * (std::sqrt(2.0) - 1);
    if (s.join != 0 || n < 2) return reach;
    auto unit = [](double h, double v, double& uh, double& uv) {
        const double l = std::hypot(h, v);
        if (!(l > 1e-9)) return false;
        uh = h / l;
        uv = v / l;
        return true;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!path.closed && (i == 0 || i + 1 == n)) continue;
        const HostPathSegment& prev = seg[(i + n - 1) % n];
        const HostPathSegment& here = seg[i];
        const HostPathSegment& next = seg[(i + 1) % n];
        // The directions the curve arrives and leaves in.
        const HostPoint from = (here.in.h != here.p.h || here.in.v != here.p.v) ? here.in
                               : (prev.out.h != here.p.h || prev.out.v != here.p.v) ? prev.out
                                                                                     : prev.p;
        const HostPoint to = (here.out.h != here.p.h || here.out.v != here.p.v) ? here.out
                             : (next.in.h != here.p.h || next.in.v != here.p.v) ? next.in
                                                                                 : next.p;
        double ih, iv, oh, ov;
        if (!unit(here.p.h - from.h, here.p.v - from.v, ih, iv) || !unit(to.h - here.p.h, to.v - here.p.v, oh, ov))
            continue;
        // The miter's length over half the width: 1 / sin(θ/2), θ the angle
        // between the two sides.
        const double cos_theta = std::clamp(-(ih * oh + iv * ov), -1.0, 1.0);
        const double sin_half = std::sqrt((1 - cos_theta) / 2);
        if (!(sin_half > 1e-9)) continue;
        const double ratio = 1 / sin_half;
        if (ratio > s.miter_limit) continue; // bevelled: within half the width
        reach = std::max(reach, half * (ratio - 1));
    }
    return reach;
}

// Round everything the object can mark: each path's visible bounds grown
// to the longest miter or square cap its stroke makes, text by half its
// size for glyphs that reach past the line's box.  False when some part
// cannot be measured.
bool add_reach(const Art& art, std::optional<HostRect>& all)
{
    if (art.is_container()) {
        for (const Art* child = art.first_child; child; child = child->next)
            if (!add_reach(*child, all)) return false;
        return true;
    }
    HostRect r{};
    double margin = 0.01;
    try {
        if (simhost::art_bounds(art, nullptr, kHostVisibleBounds, &r) != kHostNoErr) {
            // An empty path marks nothing.
            return art.type == kHostPathArt && art.segments.empty();
        }
    } catch (...) {
        return false;
    }
    if (art.type == kHostPathArt) margin += stroke_overreach(art);
    if (art.type == kHostTextArt && art.text())
        for (const auto& run : art.text()->runs) margin = std::max<double>(margin, run.font_size / 2);
    unite(all, grown(r, margin));
    return true;
}

// How much drawing the object is, roughly in the bytes a reference to it
// costs: a label smaller than that is written out at each copy.
std::size_t weight_of(const Art& art)
{
    if (!art.is_container()) return art.type == kHostPathArt ? art.segments.size() : 16;
    std::size_t weight = 0;
    for (const Art* child = art.first_child; child; child = child->next) weight += 1 + weight_of(*child);
    return weight;
}
constexpr std::size_t kLeastWeight = 16;

double reach_of(const HostRect& r)
{
    return std::max({std::fabs(r.left), std::fabs(r.right), std::fabs(r.top), std::fabs(r.bottom)});
}

struct Run {
    const Art* begin = nullptr; // its first object; null past the container's last
    const Art* after = nullptr; // the object after its last
    std::size_t count = 1;
    bool proven = false;        // its objects can be drawn as one and its copies
    std::vector<HostPoint> offsets;
    double tolerance = 0;
};

// The run that starts at first: first, and the copies of it that follow.
Run run_at(const Art* first)
{
    Run run;
    run.begin = first;
    if (!first) return run;
    run.after = first->next;
    std::optional<HostRect> reach;
    if (first->mask == Art::Mask::none && add_reach(*first, reach) && reach) {
        run.tolerance = Offset(reach_of(*reach)).tolerance();
        run.offsets.push_back({0, 0});
        for (const Art* copy = first->next; copy; copy = copy->next) {
            Offset t(reach_of(*reach));
            if (!same_under(*first, *copy, t)) break;
            t.agree(0, 0); // an object with nothing to say moved by none
            run.offsets.push_back(t.point());
            run.after = copy->next;
        }
        run.count = run.offsets.size();
        run.proven = true;
    }
    return run;
}

// Whether other's copies move as head's do.
bool alike(const Run& head, const Run& other)
{
    if (!other.proven || other.count != head.count) return false;
    const double tolerance = std::max(head.tolerance, other.tolerance);
    for (std::size_t n = 0; n < head.count; ++n)
        if (std::fabs(other.offsets[n].h - head.offsets[n].h) > tolerance ||
            std::fabs(other.offsets[n].v - head.offsets[n].v) > tolerance)
            return false;
    return true;
}

// Whether any two of the label's copies overlap: boxes of one size, swept
// left to right, each checked against the copies that span its left edge
// (those are disjoint among themselves, or an overlap was found already, so
// only its neighbors above and below can meet it).
bool copies_overlap(const HostRect& box, const std::vector<HostPoint>& offsets)
{
    struct Box {
        double left, right, bottom, top;
    };
    std::vector<Box> boxes;
    boxes.reserve(offsets.size());
    for (const HostPoint& o : offsets)
        boxes.push_back({box.left + o.h, box.right + o.h, box.bottom + o.v, box.top + o.v});
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
    auto by_bottom = [](const Box* a, const Box* b) { return a->bottom < b->bottom; };
    std::multiset<const Box*, decltype(by_bottom)> active(by_bottom);
    std::deque<std::multiset<const Box*, decltype(by_bottom)>::iterator> spans; // in order of left, so of right
    for (const Box& b : boxes) {
        // Boxes all have one width: those that end first began first.
        while (!spans.empty() && (*spans.front())->right < b.left) {
            active.erase(spans.front());
            spans.pop_front();
        }
        const auto at = active.insert(&b);
        if (at != active.begin() && (*std::prev(at))->top >= b.bottom) return true;
        if (std::next(at) != active.end() && (*std::next(at))->bottom <= b.top) return true;
        spans.push_back(at);
    }
    return false;
}

} // namespace

std::vector<CopySet> find_copy_sets(const Art& container)
{
    back_to_base = {};
    // The runs one after the other, each compared with the first of the set
    // it may join: what is held at once is one set, whatever the grid.
    std::vector<CopySet> sets;
    Run head = run_at(container.first_child);
    while (head.begin) {
        Run next = run_at(head.after);
        if (!head.proven || head.count < 2) {
            head = std::move(next);
            continue;
        }
        CopySet set;
        set.first = head.begin;
        set.label.push_back(head.begin);
        while (next.begin && alike(head, next)) {
            set.label.push_back(next.begin);
            next = run_at(next.after);
        }
        set.span = set.label.size() * head.count;
        std::optional<HostRect> reach;
        bool measured = true;
        std::size_t weight = 0;
        for (const Art* object : set.label) {
            measured = measured && add_reach(*object, reach);
            weight += 1 + weight_of(*object);
        }
        if (measured && reach && weight >= kLeastWeight) {
            set.bounds = grown(*reach, head.tolerance);
            set.offsets = std::move(head.offsets);
            // One object a copy: the order is the document's.
            if (set.label.size() == 1 || !copies_overlap(set.bounds, set.offsets)) sets.push_back(std::move(set));
        }
        head = std::move(next);
    }
    return sets;
}

} // namespace formats
