#include "formats/svg_in/art_builder.h"

#include <cmath>
#include <utility>

#include "formats/svg_in/element_error.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// Whether the direction points run on straight through p.
bool smooth(const Point& in, const Point& p, const Point& out)
{
    const double ax = p.x - in.x, ay = p.y - in.y, bx = out.x - p.x, by = out.y - p.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < 1e-9 || lb < 1e-9) return false;
    const double cross = (ax * by - ay * bx) / (la * lb);
    const double dot = ax * bx + ay * by;
    return dot > 0 && std::fabs(cross) < 1e-3;
}

void fill_path(simhost::Art& path, const Outline& outline, const HostPathStyle& style)
{
    path.closed = outline.closed;
    path.segments.reserve(outline.anchors.size());
    for (const auto& a : outline.anchors) {
        HostPathSegment s{};
        s.p = {static_cast<HostReal>(a.p.x), static_cast<HostReal>(a.p.y)};
        s.in = {static_cast<HostReal>(a.in.x), static_cast<HostReal>(a.in.y)};
        s.out = {static_cast<HostReal>(a.out.x), static_cast<HostReal>(a.out.y)};
        s.corner = !smooth(a.in, a.p, a.out);
        path.segments.push_back(s);
    }
    path.style = style;
}

} // namespace

void ArtBuilder::count(xmlNode* node)
{
    if (++art_count_ > kMaxArt) fail(node, "the file makes more than five million objects");
}

simhost::Art& ArtBuilder::make(HostArtType type, simhost::Art& container, xmlNode* node)
{
    count(node);
    simhost::Art& art = document_.make(type);
    document_.place(art, kHostPlaceInsideOnTop, &container);
    return art;
}

simhost::Art& ArtBuilder::make_text(const TextSpec& spec, simhost::Art& container, xmlNode* node)
{
    count(node);
    return make_text_art(document_, spec, container);
}

simhost::Art* ArtBuilder::make_outlines(std::vector<Outline> outlines, const Affine& ctm, const HostPathStyle& style,
                                        simhost::Art& container, xmlNode* node)
{
    std::erase_if(outlines, [](const Outline& o) { return o.anchors.size() < 2; });
    if (outlines.empty()) return nullptr;
    transform_outlines(outlines, ctm);
    if (outlines.size() == 1) {
        simhost::Art& path = make(kHostPathArt, container, node);
        fill_path(path, outlines.front(), style);
        return &path;
    }
    simhost::Art& compound = make(kHostCompoundPathArt, container, node);
    compound.style = style;
    for (const auto& outline : outlines) fill_path(make(kHostPathArt, compound, node), outline, style);
    return &compound;
}

void ArtBuilder::name(simhost::Art& art, xmlNode* node, const Style& style)
{
    auto id = attribute(node, "id");
    auto label = attribute(node, "label", kInkscapeNs);
    if (id || label) {
        art.name = label ? *label : *id;
        file_.named.push_back({&art, id.value_or(""), label.value_or(""), line_of(node)});
    }
    if (style.display_none || !style.visible) art.attributes |= kHostArtHidden;
    if (flag_attribute(node, "insensitive", kSodipodiNs)) art.attributes |= kHostArtLocked;
}

} // namespace formats::svg
