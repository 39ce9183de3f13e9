#include "formats/svg_in/clip_paths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/color_value.h"
#include "formats/svg_in/document_range.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/shape_elements.h"
#include "formats/svg_in/xml_tree.h"
#include "simhost/document/geometry.h"

namespace formats::svg {

namespace {

// How deep clip paths may carry clip paths; a loop of them ends here too.
constexpr int kMaxClipNesting = 16;

// The page's grid for clip areas: a thousandth of a point, curves within
// 0.005 pt (a fifth of a 2540 dpi plate's dot).
constexpr Region::Grid kPageGrid{1024, 0.005};

struct Extent {
    double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
    void add(double v)
    {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// The extremes of one coordinate of a cubic: its ends and where its
// derivative is zero inside.
void add_cubic(Extent& e, double p0, double p1, double p2, double p3)
{
    e.add(p0);
    e.add(p3);
    const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    auto root = [&](double t) {
        if (t > 0 && t < 1) e.add(at(t));
    };
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) root(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const double s = std::sqrt(disc);
    root((-b + s) / (2 * a));
    root((-b - s) / (2 * a));
}

void add_outline(Extent& x, Extent& y, const Outline& o)
{
    const auto& a = o.anchors;
    if (a.empty()) return;
    x.add(a[0].p.x);
    y.add(a[0].p.y);
    const std::size_t edges = o.closed ? a.size() : a.size() - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        const Anchor& f = a[i];
        const Anchor& t = a[(i + 1) % a.size()];
        add_cubic(x, f.p.x, f.out.x, t.in.x, t.p.x);
        add_cubic(y, f.p.y, f.out.y, t.in.y, t.p.y);
    }
}

UserBox box_of(const Extent& x, const Extent& y)
{
    if (!(x.lo <= x.hi && y.lo <= y.hi)) return {};
    return {x.lo, y.lo, x.hi - x.lo, y.hi - y.lo};
}

// The geometric box of outlines, curves by their extremes.
UserBox tight_box(const std::vector<Outline>& outlines)
{
    Extent x, y;
    for (const Outline& o : outlines) add_outline(x, y, o);
    return box_of(x, y);
}

std::optional<Affine> inverse(const Affine& m)
{
    const double det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-300) || !std::isfinite(det)) return std::nullopt;
    const Affine inv{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    return Affine{inv.a, inv.b, inv.c, inv.d, -(inv.a * m.e + inv.c * m.f), -(inv.b * m.e + inv.d * m.f)};
}

Outline outline_of_path(const simhost::Art& path)
{
    Outline o;
    o.closed = path.closed;
    for (const HostPathSegment& s : path.segments)
        o.anchors.push_back({{s.p.h, s.p.v}, {s.in.h, s.in.v}, {s.out.h, s.out.v}});
    return o;
}

// Boxes that do not meet, by a sweep along x: enough to show that the
// figures of several children cannot overlap.
bool boxes_apart(std::vector<UserBox> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const UserBox& a, const UserBox& b) { return a.x < b.x; });
    double reach = -std::numeric_limits<double>::infinity();
    for (const UserBox& b : boxes) {
        if (b.x <= reach) return false;
        reach = b.x + b.width;
    }
    return true;
}

bool clip_in_box_units(xmlNode* clip) { return attribute(clip, "clipPathUnits").value_or("") == "objectBoundingBox"; }

} // namespace

bool has_clip_path(const Style& style) { return !style.clip_path.empty() && style.clip_path != "none"; }

xmlNode* ClipPaths::clip_element(xmlNode* node, const std::string& clip_path) const
{
    auto paint = parse_paint(clip_path);
    if (!paint || paint->kind != PaintValue::Kind::Url) {
        warn(node, "the clip-path \"" + clip_path + "\" cannot be read; it is ignored");
        return nullptr;
    }
    xmlNode* clip = index_.element_by_ref(paint->id);
    if (!clip || !is_svg_element(clip, "clipPath")) {
        warn(node, "the clip-path \"" + clip_path + "\" names no clipPath; it is drawn unclipped");
        return nullptr;
    }
    return clip;
}

// The clipPath's content space: its own transform in the user space of the
// element it clips, then the element's box for objectBoundingBox units.
Affine ClipPaths::content_space(xmlNode* clip, const Affine& ctm, const UserBox& box) const
{
    Affine space = own_transform(clip, ctm);
    if (clip_in_box_units(clip))
        space = space.after(Affine{box.width, 0, 0, box.height, box.x, box.y});
    return space;
}

void ClipPaths::add_clip(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& group, int use_depth)
{
    xmlNode* clip = clip_element(node, style.clip_path);
    if (!clip) return;
    HostPathStyle clip_style = simhost::blank_path_style();
    clip_style.clip = true;
    const UserBox box = clip_in_box_units(clip) ? content_box(group, ctm) : UserBox{};
    // An element with no box has nothing for a box-relative clip to let through.
    if (clip_in_box_units(clip) && box.empty()) return add_empty_clip(clip_style, ctm, group, clip);

    const std::vector<Shape> shapes = shapes_of(clip, content_space(clip, ctm, box), use_depth);
    const Style clip_own = computed_style(clip);
    bool exact = !has_clip_path(clip_own);
    std::vector<UserBox> page_boxes;
    for (const Shape& s : shapes) {
        exact = exact && !s.own_clip && s.even_odd == shapes.front().even_odd;
        page_boxes.push_back(tight_box(s.outlines));
    }
    exact = exact && (shapes.size() <= 1 || boxes_apart(page_boxes));
    std::vector<Outline> outlines;
    if (exact) {
        clip_style.even_odd = !shapes.empty() && shapes.front().even_odd;
        for (const Shape& s : shapes) outlines.insert(outlines.end(), s.outlines.begin(), s.outlines.end());
    } else {
        try {
            outlines = region_of(clip, ctm, box, use_depth, 0).outlines();
        } catch (const RegionRangeError& e) {
            fail(clip, std::string("its area cannot be worked out: ") + e.what());
        }
    }
    if (!art_.make_outlines(std::move(outlines), {}, clip_style, group, clip))
        add_empty_clip(clip_style, ctm, group, clip);
}

Region ClipPaths::region_of(xmlNode* clip, const Affine& ctm, const UserBox& box, int use_depth, int nesting)
{
    if (nesting >= kMaxClipNesting) {
        warn(clip, "clip paths nested too deep, or clipping themselves; the deeper ones are ignored");
        return region_of_shapes(shapes_of(clip, content_space(clip, ctm, box), use_depth), use_depth, nesting + 1);
    }
    if (clip_in_box_units(clip) && box.empty()) return Region(kPageGrid);
    Region area = region_of_shapes(shapes_of(clip, content_space(clip, ctm, box), use_depth), use_depth, nesting);
    const Style own = computed_style(clip);
    if (has_clip_path(own))
        if (xmlNode* outer = clip_element(clip, own.clip_path))
            area.intersect(region_of(outer, ctm, box, use_depth, nesting + 1));
    return area;
}

Region ClipPaths::region_of_shapes(const std::vector<Shape>& shapes, int use_depth, int nesting)
{
    Region area(kPageGrid);
    for (const Shape& s : shapes) {
        Region piece = Region::filled(s.outlines, s.even_odd, kPageGrid);
        if (s.own_clip) piece.intersect(region_of(s.own_clip, s.ctm, s.box, use_depth, nesting + 1));
        area.unite(piece);
    }
    return area;
}

// The clipPath's children inherit from the clipPath's own ancestors, never
// from the element it clips.
Style ClipPaths::computed_style(xmlNode* node) const
{
    if (!node || node->type != XML_ELEMENT_NODE) return Style{};
    const Style parent = node->parent && node->parent->type == XML_ELEMENT_NODE ? computed_style(node->parent)
                                                                                : Style{};
    return cascade_.style_of(node, parent);
}

std::vector<ClipPaths::Shape> ClipPaths::shapes_of(xmlNode* clip, const Affine& space, int use_depth)
{
    std::vector<Shape> shapes;
    const Style style = computed_style(clip);
    for (xmlNode* child = clip->children; child; child = child->next)
        if (is_svg_element(child)) add_shape(child, style, space, use_depth, shapes);
    return shapes;
}

// One child of a clipPath in the page's space; a use adds the shape it
// names.  Hidden children (display or visibility) let nothing through.
void ClipPaths::add_shape(xmlNode* child, const Style& parent, const Affine& space, int use_depth,
                          std::vector<Shape>& out)
{
    const Style style = cascade_.style_of(child, parent);
    if (style.display_none) return;
    Affine m = own_transform(child, space);
    xmlNode* shape = child;
    if (is_svg_element(child, "use")) {
        if (use_depth >= kMaxUseDepth) fail(child, "<use> nested too deep");
        shape = index_.element_by_ref(href(child).value_or(""));
        if (!shape) return;
        m = m.after(Affine::translate(length_attribute(child, "x", style), length_attribute(child, "y", style)));
        m = own_transform(shape, m);
    }
    const Style shape_style = shape == child ? style : cascade_.style_of(shape, style);
    if (shape_style.display_none || !shape_style.visible) return;
    Shape s;
    if (!shape_outlines(shape, shape_style, viewport_, s.outlines)) {
        // SVG clips to text too; the document's clips are paths.
        if (is_svg_element(shape, "text"))
            warn(shape, "text in a clip path is not part of the clip; the clip leaves it out");
        return;
    }
    s.box = tight_box(s.outlines);
    s.ctm = m;
    transform_outlines(s.outlines, m);
    s.even_odd = shape_style.clip_even_odd;
    s.node = shape;
    if (has_clip_path(style)) s.own_clip = clip_element(child, style.clip_path);
    out.push_back(std::move(s));
}

UserBox ClipPaths::content_box(const simhost::Art& group, const Affine& ctm) const
{
    const auto back = inverse(ctm);
    if (!back) return {};
    Extent x, y;
    simhost::Document::for_each_in(const_cast<simhost::Art&>(group), [&](simhost::Art& art) {
        if (stroke_outlines_.count(&art)) return;
        for (const simhost::Art* up = &art; up && up != &group; up = up->parent)
            if (up->mask != simhost::Art::Mask::none) return;
        if (art.type == kHostPathArt) {
            if (art.style->clip) return;
            std::vector<Outline> one{outline_of_path(art)};
            transform_outlines(one, *back);
            add_outline(x, y, one.front());
        } else if (art.type == kHostTextArt || art.type == kHostPlacedArt) {
            HostRect r{};
            if (simhost::art_bounds(art, nullptr, kHostGeometricBounds, &r) != kHostNoErr) return;
            for (Point p : {Point{r.left, r.top}, Point{r.right, r.top}, Point{r.left, r.bottom},
                            Point{r.right, r.bottom}}) {
                const Point q = back->apply(p);
                x.add(q.x);
                y.add(q.y);
            }
        }
    });
    return box_of(x, y);
}

// A clip with no area hides everything it clips: an empty closed path.
void ClipPaths::add_empty_clip(const HostPathStyle& style, const Affine& ctm, simhost::Art& group, xmlNode* clip)
{
    simhost::Art& path = art_.make(kHostPathArt, group, clip);
    path.style = style;
    path.closed = true;
    HostPathSegment s{};
    s.p = s.in = s.out = {document_real(ctm.e, clip), document_real(ctm.f, clip)};
    s.corner = true;
    path.segments = {s, s};
}

} // namespace formats::svg
