#include "formats/die_finder.h"

#include <algorithm>
#include <vector>

#include "formats/format_error.h"
#include "simhost/document/geometry.h"

namespace formats {

namespace {

const LabelFile::Named* by_name(const LabelFile& file, const std::string& name)
{
    const LabelFile::Named* found = nullptr;
    for (const auto& named : file.named) {
        if (named.art->disposed || (named.id != name && named.label != name)) continue;
        // An id names one element; a label may be on several, and the
        // first in the file wins, as a person reading it would take it.
        if (named.id == name) return &named;
        if (!found) found = &named;
    }
    return found;
}

// A closed path of four corner anchors whose sides run along the axes.
bool is_rectangle(const simhost::Art& art, HostRect& rect)
{
    if (art.type != kHostPathArt || !art.closed) return false;
    std::vector<HostPoint> points;
    for (const auto& s : art.segments) {
        if (s.in.h != s.p.h || s.in.v != s.p.v || s.out.h != s.p.h || s.out.v != s.p.v) return false;
        if (!points.empty() && points.back().h == s.p.h && points.back().v == s.p.v) continue;
        points.push_back(s.p);
    }
    if (points.size() == 5 && points.front().h == points.back().h && points.front().v == points.back().v)
        points.pop_back();
    if (points.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const HostPoint a = points[i], b = points[(i + 1) % 4];
        if (a.h != b.h && a.v != b.v) return false;
    }
    rect = {points[0].h, points[0].v, points[0].h, points[0].v};
    for (const auto& p : points) {
        rect.left = std::min(rect.left, p.h);
        rect.right = std::max(rect.right, p.h);
        rect.top = std::max(rect.top, p.v);
        rect.bottom = std::min(rect.bottom, p.v);
    }
    return rect.right > rect.left && rect.top > rect.bottom;
}

} // namespace

simhost::Art& find_die(const LabelFile& file, const std::string& wanted)
{
    if (!wanted.empty()) {
        // "#ID" names an id alone: the way to the element whose id is a
        // word the command reads otherwise ("page", "drawing").
        if (wanted.size() > 1 && wanted.front() == '#') {
            const std::string id = wanted.substr(1);
            for (const auto& named : file.named)
                if (!named.art->disposed && named.id == id) return *named.art;
            throw FormatError(file.source + ": no element has the id \"" + id + "\"");
        }
        if (const auto* named = by_name(file, wanted)) return *named->art;
        throw FormatError(file.source + ": no element has the id or label \"" + wanted + "\"");
    }
    if (const auto* named = by_name(file, "die")) return *named->art;

    // The rectangle that encloses everything is the one whose outline is
    // the outline of all the art together: one pass for the union, one for
    // the candidates, whatever the size of the file.
    simhost::Document& document = *file.document;
    bool any = false;
    HostRect all{};
    std::vector<std::pair<simhost::Art*, HostRect>> rectangles;
    document.for_each([&](simhost::Art& art) {
        if (art.is_container()) return;
        // A stroke drawn as its outline reaches past its shape as the stroke did.
        if (file.stroke_outlines.count(&art) || (art.parent && file.stroke_outlines.count(art.parent))) return;
        HostRect bounds{};
        if (simhost::art_bounds(art, nullptr, kHostGeometricBounds, &bounds) != kHostNoErr) return;
        if (!any) {
            all = bounds;
            any = true;
        } else {
            all.left = std::min(all.left, bounds.left);
            all.right = std::max(all.right, bounds.right);
            all.top = std::max(all.top, bounds.top);
            all.bottom = std::min(all.bottom, bounds.bottom);
        }
        HostRect rect{};
        if (!art.style->clip && is_rectangle(art, rect)) rectangles.emplace_back(&art, rect);
    });
    constexpr HostReal kSlack = 0.01f;
    std::vector<simhost::Art*> enclosing;
    for (const auto& [art, rect] : rectangles)
        if (rect.left <= all.left + kSlack && rect.right >= all.right - kSlack && rect.top >= all.top - kSlack &&
            rect.bottom <= all.bottom + kSlack)
            enclosing.push_back(art);
    if (enclosing.size() == 1) return *enclosing.front();
    if (enclosing.size() > 1)
        throw FormatError(file.source + ": no die: " + std::to_string(enclosing.size()) +
                          " rectangles enclose all the art and none has the id or label \"die\"");
    throw FormatError(file.source +
                      ": no die: no element has the id or label \"die\" and no closed rectangle encloses all the "
                      "other art");
}

} // namespace formats
