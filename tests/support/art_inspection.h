// Reading what a document holds after a call: its objects in paint order,
// their outlines as the host measures them, colors.
#pragma once

#include <cstring>
#include <vector>

#include "host/types.h"
#include "simhost/document/document.h"
#include "simhost/fixtures.h"

namespace testing_support {

// The objects at the top of the current layer, bottom first.
inline std::vector<simhost::Art*> layer_objects(simhost::Document& document)
{
    return simhost::fixtures::top_level(document);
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

// The outline's own extent, curves included, without the stroke.
inline HostRect outline_box(const simhost::Art& path)
{
    return simhost::fixtures::bounds(path, kHostGeometricBounds);
}

inline bool same_color(const HostColor& a, const HostColor& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline HostColor white()
{
    HostColor color{};
    color.kind = kHostFourColor;
    return color;
}

} // namespace testing_support
