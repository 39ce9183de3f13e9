#include "simhost/document/shapes.h"

#include <algorithm>

namespace simhost {

namespace {

struct Box {
    HostReal left, top, right, bottom;
};

Box normalized(HostReal top, HostReal left, HostReal bottom, HostReal right)
{
    return {std::min(left, right), std::max(top, bottom), std::max(left, right), std::min(top, bottom)};
}

HostPathSegment corner(HostReal h, HostReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

} // namespace

std::vector<HostPathSegment> rectangle_segments(HostReal top, HostReal left, HostReal bottom, HostReal right,
                                                bool reversed)
{
    const Box b = normalized(top, left, bottom, right);
    if (reversed)
        return {corner(b.left, b.top), corner(b.right, b.top), corner(b.right, b.bottom), corner(b.left, b.bottom)};
    return {corner(b.left, b.top), corner(b.left, b.bottom), corner(b.right, b.bottom), corner(b.right, b.top)};
}

std::vector<HostPathSegment> oval_segments(HostReal top, HostReal left, HostReal bottom, HostReal right,
                                           bool reversed)
{
    const Box b = normalized(top, left, bottom, right);
    const HostReal ch = (b.left + b.right) / 2, cv = (b.top + b.bottom) / 2;
    const HostReal kh = kOvalKappa * (b.right - b.left) / 2, kv = kOvalKappa * (b.top - b.bottom) / 2;
    // Running counterclockwise (top, left, bottom, right), each anchor's
    // handles lie along the tangent: out ahead in the running direction.
    std::vector<HostPathSegment> oval = {
        {{ch, b.top}, {ch + kh, b.top}, {ch - kh, b.top}, false},
        {{b.left, cv}, {b.left, cv + kv}, {b.left, cv - kv}, false},
        {{ch, b.bottom}, {ch - kh, b.bottom}, {ch + kh, b.bottom}, false},
        {{b.right, cv}, {b.right, cv - kv}, {b.right, cv + kv}, false},
    };
    if (reversed) {
        // Top, right, bottom, left: the same anchors the other way round,
        // each with its handles swapped.
        std::reverse(oval.begin() + 1, oval.end());
        for (auto& s : oval) std::swap(s.in, s.out);
    }
    return oval;
}

} // namespace simhost
