// The outline a path or a compound path draws: its figures (the path
// itself, or each path of the compound path, bottom first) and each
// figure's edges.
#pragma once

#include <cstddef>

#include "host/types.h"
#include "simhost/document/art.h"

namespace formats {

class Outline {
public:
    explicit Outline(const simhost::Art& art) : art_(&art) {}

    class iterator {
    public:
        iterator(const simhost::Art* figure, bool compound) : figure_(figure), compound_(compound) {}
        const simhost::Art& operator*() const { return *figure_; }
        iterator& operator++();
        bool operator==(const iterator& other) const { return figure_ == other.figure_; }

    private:
        const simhost::Art* figure_;
        bool compound_; // step through the compound path's other paths; else one figure only
    };

    iterator begin() const;
    iterator end() const { return {nullptr, false}; }

private:
    const simhost::Art* art_;
};

// Whether the edge from one segment to the next is a straight line: both
// direction points lie on their anchors.
bool is_straight(const HostPathSegment& from, const HostPathSegment& to);

// Traces one figure: start at its first anchor, then an edge from each
// segment to the next, and when it is closed the edge back to the first
// and close.  An empty figure draws nothing.
template <class Start, class Edge, class Close>
void trace_figure(const simhost::Art& path, Start start, Edge edge, Close close)
{
    thread_local std::vector<HostPathSegment> scratch; // for segments shared with a copy
    const auto& segments = path.segments.view(scratch);
    if (segments.empty()) return;
    start(segments.front().p);
    for (std::size_t i = 1; i < segments.size(); ++i) edge(segments[i - 1], segments[i]);
    if (path.closed) {
        if (segments.size() > 1) edge(segments.back(), segments.front());
        close();
    }
}

} // namespace formats
