#include "formats/svg_in/clip_paths.h"

#include <utility>

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/color_value.h"
#include "formats/svg_in/document_range.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/shape_elements.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

bool has_clip_path(const Style& style) { return !style.clip_path.empty() && style.clip_path != "none"; }

void ClipPaths::add_clip(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& group, int use_depth)
{
    auto paint = parse_paint(style.clip_path);
    if (!paint || paint->kind != PaintValue::Kind::Url)
        fail(node, "the clip-path \"" + style.clip_path + "\" cannot be read");
    xmlNode* clip = index_.element_by_ref(paint->id);
    if (!clip || !is_svg_element(clip, "clipPath")) return;
    if (attribute(clip, "clipPathUnits").value_or("") == "objectBoundingBox")
        fail(clip, "clip paths in objectBoundingBox units are not supported");
    Outlines outlines;
    collect_outlines(clip, style, own_transform(clip, ctm), use_depth, outlines);
    HostPathStyle clip_style = simhost::blank_path_style();
    clip_style.clip = true;
    clip_style.even_odd = outlines.even_odd;
    if (!art_.make_outlines(std::move(outlines.all), {}, clip_style, group, clip))
        add_empty_clip(clip_style, ctm, group, clip);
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

void ClipPaths::collect_outlines(xmlNode* clip, const Style& parent, const Affine& ctm, int use_depth, Outlines& out)
{
    for (xmlNode* child = clip->children; child; child = child->next)
        if (is_svg_element(child)) add_child_outlines(child, parent, ctm, use_depth, out);
}

// The outlines of one child of a clipPath, in the page's space; a use adds
// those of the shape it names.
void ClipPaths::add_child_outlines(xmlNode* child, const Style& parent, const Affine& ctm, int use_depth, Outlines& out)
{
    const Style style = cascade_.style_of(child, parent);
    if (style.display_none) return;
    Affine m = own_transform(child, ctm);
    xmlNode* shape = child;
    if (is_svg_element(child, "use")) {
        if (use_depth >= kMaxUseDepth) fail(child, "<use> nested too deep");
        shape = index_.element_by_ref(href(child).value_or(""));
        if (!shape) return;
        m = m.after(Affine::translate(length_attribute(child, "x", style), length_attribute(child, "y", style)));
        m = own_transform(shape, m);
    }
    std::vector<Outline> outlines;
    const Style shape_style = shape == child ? style : cascade_.style_of(shape, style);
    if (!shape_outlines(shape, shape_style, viewport_, outlines)) return;
    transform_outlines(outlines, m);
    out.even_odd = out.even_odd || shape_style.clip_even_odd;
    for (auto& o : outlines) out.all.push_back(std::move(o));
}

} // namespace formats::svg
