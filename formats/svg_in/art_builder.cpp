#include "formats/svg_in/art_builder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formats/svg_in/document_range.h"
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

[[noreturn]] void refuse_memory(const simhost::Document& document, xmlNode* node)
{
    fail(node, "the file needs more than the " + simhost::memory_text(document.memory.budget()) +
                   " of memory a document may hold");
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
    expect(1, node);
    ++art_count_;
}

void ArtBuilder::expect(std::size_t objects, xmlNode* node)
{
    if (objects > kMaxArt - std::min(art_count_, kMaxArt))
        fail(node, "the file makes more than five million objects");
    if (!document_.memory.fits(objects * simhost::kNewArtBytes)) refuse_memory(document_, node);
}

void ArtBuilder::hold_bytes(std::size_t bytes, xmlNode* node)
{
    if (!document_.memory.fits(bytes)) refuse_memory(document_, node);
    document_.memory.add(bytes);
}

void ArtBuilder::add_segments(simhost::Art& path, const Outline& outline, const HostPathStyle& style, xmlNode* node)
{
    const std::size_t bytes = simhost::segment_bytes(outline.anchors.size());
    if (!document_.memory.fits(bytes)) refuse_memory(document_, node);
    fill_path(path, outline, style);
    document_.memory.add(bytes);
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
    check_matrix(spec.matrix, node);
    for (const TextRunSpec& run : spec.runs) {
        document_real(run.size, node);
        check_style(run.style, node);
    }
    // The text object, a handle for each run and one for its text path.
    expect(spec.runs.size() + 1, node);
    count(node);
    return make_text_art(document_, spec, container);
}

simhost::Art* ArtBuilder::make_outlines(std::vector<Outline> outlines, const Affine& ctm, const HostPathStyle& style,
                                        simhost::Art& container, xmlNode* node)
{
    std::erase_if(outlines, [](const Outline& o) { return o.anchors.size() < 2; });
    if (outlines.empty()) return nullptr;
    transform_outlines(outlines, ctm);
    check_outlines(outlines, node);
    check_style(style, node);
    if (outlines.size() == 1) {
        simhost::Art& path = make(kHostPathArt, container, node);
        add_segments(path, outlines.front(), style, node);
        return &path;
    }
    simhost::Art& compound = make(kHostCompoundPathArt, container, node);
    compound.style = style;
    for (const auto& outline : outlines) add_segments(make(kHostPathArt, compound, node), outline, style, node);
    return &compound;
}

void ArtBuilder::name(simhost::Art& art, xmlNode* node, const Style& style)
{
    auto id = attribute(node, "id");
    auto label = attribute(node, "label", kInkscapeNs);
    if (id || label) {
        art.set_name(label ? *label : *id);
        file_.named.push_back({&art, id.value_or(""), label.value_or(""), line_of(node)});
    }
    if (style.display_none || !style.visible) art.attributes |= kHostArtHidden;
    if (flag_attribute(node, "insensitive", kSodipodiNs)) art.attributes |= kHostArtLocked;
}

} // namespace formats::svg
