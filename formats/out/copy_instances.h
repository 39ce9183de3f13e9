// The copies of a label among a container's objects, found so that a writer
// can write the label's art once and each copy as a reference to it.
//
// Stepping copies each object of the label and places the copy directly
// above its source, so in paint order the copies of one object follow it
// (obj1, its copies, obj2, its copies, ...).  A run is an object and the
// objects after it that are the same art moved by a translation: a path
// proven by its provenance (the same base segments, the matrices since it),
// a text or a placed image by its content, a group or compound path member
// by member, each with the same style, attributes and opacity.  A set is a
// row of runs of the same length whose n-th members move by the same
// translation: the n-th members together are one copy of the label.
//
// Drawing a set copy by copy draws the objects in another order than the
// document holds them, which is the same picture only when no two copies
// overlap: a set of more than one object is kept only when the copies'
// bounds (strokes, miters and all) are disjoint, checked by sorting and
// sweeping.  Anything else is left to be written as it is.
#pragma once

#include <cstddef>
#include <vector>

#include "host/types.h"
#include "simhost/document/art.h"

namespace formats {

struct CopySet {
    const simhost::Art* first = nullptr;     // the container's first object the set covers
    std::size_t span = 0;                    // how many of the container's objects it covers, from first
    std::vector<const simhost::Art*> label;  // the first copy's objects in paint order: the art written once
    std::vector<HostPoint> offsets;          // each copy's translation from the first (the first's is 0, 0)
    HostRect bounds{};                       // round the label's art, strokes and miters included (v up)
};

// The sets among the container's objects, in paint order.
std::vector<CopySet> find_copy_sets(const simhost::Art& container);

} // namespace formats
