// What the engine tests share: the moves the plug-in asked for, read back
// from the journal, and a snapshot of the document to compare.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "tests/support/in_process.h"

namespace engine_test {

struct Move {
    float dx, dy;
    bool operator==(const Move& o) const { return dx == o.dx && dy == o.dy; }
};
inline std::ostream& operator<<(std::ostream& out, const Move& m) { return out << "(" << m.dx << ", " << m.dy << ")"; }

// The value the journal recorded for a SetActionReal of key, as in
// "@0x..., \"hozn\", 210".
inline bool real_of(const simhost::JournalEntry& e, const char* key, float* value)
{
    const std::string tag = std::string("\"") + key + "\", ";
    const std::size_t at = e.args.find(tag);
    if (e.op != "ActionManager.SetActionReal" || at == std::string::npos) return false;
    *value = std::strtof(e.args.c_str() + at + tag.size(), nullptr);
    return true;
}

// Every (hozn, vtcl) pair set in the journal, in order.
inline std::vector<Move> moves(const simhost::SimHost& host)
{
    std::vector<Move> found;
    float v = 0;
    for (const auto& e : host.journal.entries()) {
        if (real_of(e, "hozn", &v)) found.push_back({v, 0});
        if (real_of(e, "vtcl", &v) && !found.empty()) found.back().dy = v;
    }
    return found;
}

// The actions played, by name.
inline std::vector<std::string> actions_played(const simhost::SimHost& host)
{
    std::vector<std::string> found;
    for (const auto& e : host.journal.entries())
        if (e.op == "ActionManager.PlayActionEvent") found.push_back(e.args.substr(0, e.args.find(',')));
    return found;
}

// Everything a test may want to see unchanged: every object's kind,
// attributes and visible bounds, in paint order.
struct Snapshot {
    std::vector<HostArtType> types;
    std::vector<int32_t> attributes;
    std::vector<HostRect> bounds;
    bool operator==(const Snapshot& o) const
    {
        if (types != o.types || attributes != o.attributes || bounds.size() != o.bounds.size()) return false;
        for (std::size_t i = 0; i < bounds.size(); ++i)
            if (bounds[i].left != o.bounds[i].left || bounds[i].top != o.bounds[i].top ||
                bounds[i].right != o.bounds[i].right || bounds[i].bottom != o.bounds[i].bottom)
                return false;
        return true;
    }
};

inline Snapshot snapshot(simhost::Document& document)
{
    Snapshot s;
    for (simhost::Art* art : simhost::fixtures::all_art(document)) {
        s.types.push_back(art->type);
        s.attributes.push_back(art->attributes);
        s.bounds.push_back(simhost::fixtures::bounds(*art));
    }
    return s;
}

// The die copies of a run: every path whose geometric bounds have the die's
// size, in paint order.
inline std::vector<HostRect> rects_of_size(simhost::Document& document, float width, float height)
{
    std::vector<HostRect> found;
    for (simhost::Art* art : simhost::fixtures::all_art(document)) {
        if (art->type != kHostPathArt) continue;
        const HostRect r = simhost::fixtures::bounds(*art, kHostGeometricBounds);
        if (r.right - r.left == width && r.top - r.bottom == height) found.push_back(r);
    }
    return found;
}

} // namespace engine_test
