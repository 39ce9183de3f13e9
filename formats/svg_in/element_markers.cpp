// Markers drawn as art: each marker a shape names (marker-start, -mid,
// -end) becomes a group of the marker's content at each vertex it marks,
// placed by the marker's refX/refY, oriented by orient (an angle, auto,
// auto-start-reverse), scaled by markerUnits, its viewBox fitted into
// markerWidth x markerHeight and clipped there unless its overflow is
// visible.  The content's style comes from where the marker stands in the
// file; context-fill and context-stroke are the marked shape's paints.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/css_transform.h"
#include "formats/svg_in/element_reader.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// The shapes SVG places markers on.
bool markable(std::string_view name)
{
    return name == "path" || name == "line" || name == "polyline" || name == "polygon";
}

Affine rotation(double radians)
{
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

} // namespace

bool ElementReader::has_markers(xmlNode* node, const Style& s)
{
    return markable(local_name(node)) &&
           !(s.marker_start.empty() && s.marker_mid.empty() && s.marker_end.empty());
}

void ElementReader::draw_markers(const Marked& element, const std::vector<MarkerVertex>& vertices,
                                 simhost::Art& group)
{
    if (vertices.empty()) return;
    auto marker_of = [&](const std::string& value) -> xmlNode* {
        if (value.empty()) return nullptr;
        const auto paint = parse_paint(value);
        xmlNode* marker = paint && paint->kind == PaintValue::Kind::Url ? index_.element_by_ref(paint->id) : nullptr;
        if (marker && is_svg_element(marker, "marker")) return marker;
        warn(element.node, "the marker \"" + value + "\" names no marker; none is drawn");
        return nullptr;
    };
    xmlNode* start = marker_of(element.style.marker_start);
    xmlNode* mid = marker_of(element.style.marker_mid);
    xmlNode* end = marker_of(element.style.marker_end);
    // What they make, counted before any is made: a long path with a rich
    // marker multiplies.
    std::size_t objects = 0;
    auto add = [&](xmlNode* marker, std::size_t times) {
        if (marker) objects += times * (1 + forecast_.contents(marker));
    };
    add(start, 1);
    add(mid, vertices.size() > 2 ? vertices.size() - 2 : 0);
    add(end, 1);
    art_.expect(objects, element.node);
    if (start) draw_marker(element, start, vertices.front(), true, group);
    if (mid)
        for (std::size_t i = 1; i + 1 < vertices.size(); ++i) draw_marker(element, mid, vertices[i], false, group);
    if (end) draw_marker(element, end, vertices.back(), false, group);
}

void ElementReader::draw_marker(const Marked& element, xmlNode* marker, const MarkerVertex& vertex, bool at_start,
                                simhost::Art& group)
{
    if (element.use_depth >= kMaxUseDepth) {
        warn(element.node, "markers within markers nested more than " + std::to_string(kMaxUseDepth) +
                               " deep; the deepest are not drawn");
        return;
    }
    for (const xmlNode* drawing : markers_drawing_)
        if (drawing == marker) {
            warn(element.node, "marks itself within its own marker; it is drawn there unmarked");
            return;
        }
    const Style& own = marker_style(marker, element.style);
    const double width = length_attribute(marker, "markerWidth", own, viewport_.width, 3);
    const double height = length_attribute(marker, "markerHeight", own, viewport_.height, 3);
    if (!(width > 0) || !(height > 0)) return;

    const std::string units = std::string(trim(attribute(marker, "markerUnits").value_or("strokeWidth")));
    const double scale = units == "userSpaceOnUse" ? 1 : element.style.stroke_width;
    const std::string orient = std::string(trim(attribute(marker, "orient").value_or("0")));
    double angle = 0;
    if (orient == "auto") angle = vertex.angle;
    else if (orient == "auto-start-reverse") angle = vertex.angle + (at_start ? std::numbers::pi : 0);
    else if (auto fixed = parse_angle(orient)) angle = *fixed;
    else warn(marker, "the orient \"" + orient + "\" cannot be read; the marker is not turned");

    ViewportBox box;
    box.width = width;
    box.height = height;
    const Affine fitted = viewport_map(marker, width, height);
    const Viewport content = content_viewport(marker, width, height);
    // refX and refY are in the content's units; the point they name goes
    // on the vertex.
    const Point ref = fitted.apply({length_attribute(marker, "refX", own, content.width),
                                    length_attribute(marker, "refY", own, content.height)});
    const Affine place = element.ctm.after(Affine::translate(vertex.p.x, vertex.p.y))
                             .after(rotation(angle))
                             .after(Affine::scale(scale, scale))
                             .after(Affine::translate(-ref.x, -ref.y));
    box.inner = fitted;

    simhost::Art& instance = art_.make(kHostGroupArt, group, marker);
    if (element.style.display_none) instance.attributes |= kHostArtHidden;
    Style style = own;
    style.context_fill = element.style.used_fill();
    style.context_stroke = element.style.used_stroke();
    style.basis.set_viewport(content.width, content.height);
    const bool clip = !own.overflow_visible.value_or(false);
    if (clip) instance.clipped = true;

    markers_drawing_.push_back(marker);
    const Viewport outer = std::exchange(viewport_, content);
    read_children(marker, style, place.after(box.inner), instance, element.use_depth + 1);
    viewport_ = outer;
    markers_drawing_.pop_back();
    if (clip) add_viewport_clip(marker, box, place, instance);
}

// The marker's style where it stands: its ancestors' cascade from the root
// down, not the marked shape's.
const Style& ElementReader::marker_style(xmlNode* marker, const Style& any)
{
    if (auto found = marker_styles_.find(marker); found != marker_styles_.end()) return found->second;
    std::vector<xmlNode*> chain;
    for (xmlNode* up = marker; up && up->type == XML_ELEMENT_NODE; up = up->parent) chain.push_back(up);
    Style style;
    style.basis = any.basis;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        style = cascade_.style_of(*it, style);
        if (it == chain.rbegin()) style.basis.root_font_size = style.font_size;
    }
    return marker_styles_.emplace(marker, std::move(style)).first->second;
}

} // namespace formats::svg
