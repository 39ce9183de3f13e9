// What the host's Select All and Move actions do to a document, and the walk
// the matching-art query makes.
#pragma once

#include <functional>

#include "host/types.h"
#include "simhost/document/document.h"

namespace simhost {

// Visits every object of every layer, back to front, each container before
// its members, with its effective attributes: its own selected bit, and the
// locked and hidden bits set when the object, a container holding it or its
// layer is locked or hidden.  Text objects, placed images and plug-in
// objects are visited once; what they hold is not.  Walked without
// recursion.
void for_each_with_attributes(Document& document, const std::function<void(Art&, int32_t)>& visit);

// Select All: clears the selection, then selects every object that is
// neither locked nor hidden (itself or through a container or its layer).
// A container is selected only when every member is, so a group holding
// locked or hidden art is not selected itself, only its other members are.
void select_all(Document& document);

// Move: every selected object that has no selected ancestor is moved by
// (dh, dv).  With copy each such object is duplicated instead, the copy put
// directly above its original and moved, and only the copies are left
// selected.  Without objects nothing moves (copies are still made).  Costs
// the size of the selection, not of the document.  A copy past the
// document's memory budget answers kHostOutOfMemoryErr; the objects copied
// or moved before it stay so.
HostErr move_selection(Document& document, HostReal dh, HostReal dv, bool copy, bool objects);

} // namespace simhost
