// Reading what a document holds after a call: its objects in paint order,
// the anchors of paths, colors.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/types.h"
#include "simhost/document/document.h"

namespace testing_support {

// The objects at the top of the current layer, bottom first.
inline std::vector<simhost::Art*> layer_objects(simhost::Document& document)
{
    std::vector<simhost::Art*> objects;
    for (simhost::Art* art = document.current_layer().root->first_child; art; art = art->next)
        objects.push_back(art);
    return objects;
}

// The members of a group, bottom first.
inline std::vector<simhost::Art*> members(const simhost::Art& group)
{
    std::vector<simhost::Art*> objects;
    for (simhost::Art* art = group.first_child; art; art = art->next) objects.push_back(art);
    return objects;
}

// Every path of the document at every depth, in paint order.
inline std::vector<simhost::Art*> all_paths(simhost::Document& document)
{
    std::vector<simhost::Art*> paths;
    document.for_each([&](simhost::Art& art) {
        if (art.type == kHostPathArt) paths.push_back(&art);
    });
    return paths;
}

// The box of a path's anchors: for the host's rectangles, lines and ovals,
// their geometric bounds.
inline HostRect anchor_box(const simhost::Art& path)
{
    HostRect box{0, 0, 0, 0};
    if (path.segments.empty()) return box;
    box = {path.segments[0].p.h, path.segments[0].p.v, path.segments[0].p.h, path.segments[0].p.v};
    for (const auto& s : path.segments) {
        box.left = std::min(box.left, s.p.h);
        box.right = std::max(box.right, s.p.h);
        box.top = std::max(box.top, s.p.v);
        box.bottom = std::min(box.bottom, s.p.v);
    }
    return box;
}

inline bool same_color(const HostColor& a, const HostColor& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline HostColor white()
{
    HostColor color{};
    color.kind = kHostFourColor;
    return color;
}

} // namespace testing_support
