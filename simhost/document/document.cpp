/*
 * Builds and edits the trees of art under a document's layers, and keeps the index of selected
 * objects beside them. New and copied objects start unlinked; place hangs them in a tree, unlink
 * takes them out, and dispose marks them while the arena keeps their records. The selection index
 * may hold stale entries, which selection_roots drops when it next walks the index. Placing above
 * or below all works on the current layer, which the constructor provides by adding one first.
 */
#include "simhost/document/document.h"

#include "simhost/document/placed_data.h"
#include "simhost/document/text_data.h"

namespace simhost {

Document::Document()
{
    add_layer("Layer 1");
    HostColor none{};
    none.kind = kHostNoneColor;
    swatches_.push_back({"[None]", none});
    const uint32_t registration = add_custom_color({"[Registration]", {1, 1, 1, 1}, true});
    HostColor reg{};
    reg.kind = kHostCustomColor;
    reg.c.custom = {registration, 1};
    swatches_.push_back({"[Registration]", reg});
}

Layer& Document::add_layer(std::string name)
{
    auto layer = std::make_unique<Layer>();
    layer->name = std::move(name);
    Art& root = make(kHostGroupArt);
    root.layer = layer.get();
    layer->root = &root;
    layers_.push_back(std::move(layer));
    current_ = layers_.back().get();
    return *current_;
}

// Charges a style record to the memory count because the assignment gives the object one of its
// own; duplicate goes through make_record instead, as a copy shares its source's style.
Art& Document::make(HostArtType type)
{
    Art& art = make_record(type);
    memory.add(SharedStyle::kRecordBytes);
    art.style = blank_path_style();
    return art;
}

Art& Document::make_record(HostArtType type)
{
    Art& art = arena_.emplace();
    memory.add(kArtBytes);
    art.type = type;
    return art;
}

namespace {

void set_layer_deep(Art& art, Layer* layer)
{
    art.layer = layer;
    for (Art* child = art.first_child; child; child = child->next) set_layer_deep(*child, layer);
}

// The art's next must be read before the neighbours are changed, since it comes from the link
// about to be overwritten. The layer is passed down the whole subtree because it may have been
// made or unlinked under another layer.
void link_after(Art& art, Art& parent, Art* after) // after null: at the bottom
{
    art.parent = &parent;
    art.prev = after;
    art.next = after ? after->next : parent.first_child;
    if (art.next)
        art.next->prev = &art;
    else
        parent.last_child = &art;
    if (after)
        after->next = &art;
    else
        parent.first_child = &art;
    set_layer_deep(art, parent.layer);
}

} // namespace

// Takes only art that has no parent, so moving an object means unlinking it first. Placing below
// the bottom sibling passes its null prev to link_after, which means the bottom of the list.
HostErr Document::place(Art& art, HostPaintOrder order, Art* prep)
{
    if (art.parent || art.disposed) return kHostBadParameterErr;
    switch (order) {
    case kHostPlaceAboveAll:
        link_after(art, *current_->root, current_->root->last_child);
        return kHostNoErr;
    case kHostPlaceBelowAll:
        link_after(art, *current_->root, nullptr);
        return kHostNoErr;
    case kHostPlaceAbove:
    case kHostPlaceBelow:
        if (!prep || prep->disposed || !prep->parent || prep == &art) return kHostBadParameterErr;
        link_after(art, *prep->parent, order == kHostPlaceAbove ? prep : prep->prev);
        return kHostNoErr;
    case kHostPlaceInsideOnTop:
    case kHostPlaceInsideOnBottom:
        if (!prep || prep->disposed || !prep->is_container() || prep == &art) return kHostBadParameterErr;
        // Art without a parent can still have children, so prep may lie somewhere beneath it;
        // linking there would close the tree into a loop.
        for (Art* up = prep; up; up = up->parent)
            if (up == &art) return kHostBadParameterErr; // never inside itself
        link_after(art, *prep, order == kHostPlaceInsideOnTop ? prep->last_child : nullptr);
        return kHostNoErr;
    default:
        return kHostBadParameterErr;
    }
}

// Leaves the layer pointer and the children as they were; art that already has no parent is left
// untouched.
void Document::unlink(Art& art)
{
    Art* parent = art.parent;
    if (!parent) return;
    (art.prev ? art.prev->next : parent->first_child) = art.next;
    (art.next ? art.next->prev : parent->last_child) = art.prev;
    art.parent = art.prev = art.next = nullptr;
}

// Descendants stay linked to the disposed object and are marked with it, so a handle to any of
// them can be recognised as stale.
void Document::dispose(Art& art)
{
    unlink(art);
    for_each_in(art, [](Art& inner) { inner.disposed = true; });
    art.disposed = true;
}

// The copy comes back unlinked, with its whole subtree copied, and the caller places it. Its layer
// has to be set before the children are linked, because link_after hands them the parent's layer.
Art& Document::duplicate(Art& art)
{
    Art& copy = make_record(art.type);
    copy.attributes = art.attributes;
    if (copy.attributes & kHostArtSelected) note_selected(copy);
    copy.share_extras(art);
    copy.clipped = art.clipped;
    copy.mask = art.mask;
    copy.segments = art.segments.copy_for_sharing();
    if (!copy.segments.shared()) memory.add(segment_bytes(copy.segments.size()));
    copy.closed = art.closed;
    copy.style = art.style;
    copy.layer = art.layer;
    // Sharing the extras also shared these pointers, so text, placed data and result art are each
    // replaced by a copy; the setters first give the new object an extras record of its own.
    if (art.text()) copy.set_text(clone_text(*this, *art.text(), copy));
    if (art.placed()) copy.set_placed(std::make_shared<PlacedData>(*art.placed()));
    if (art.result()) copy.set_result(&duplicate(*art.result()));
    for (Art* child = art.first_child; child; child = child->next)
        link_after(duplicate(*child), copy, copy.last_child);
    return copy;
}

// Visits each parent before its children and siblings from bottom to top, leaving out the
// container itself. The walk goes on from the visited object's own links, so visit must not unlink
// or move it.
void Document::for_each_in(Art& container, const std::function<void(Art&)>& visit)
{
    // Iterative, so that deep nesting cannot exhaust the stack.
    Art* art = container.first_child;
    while (art) {
        visit(*art);
        if (art->first_child) {
            art = art->first_child;
            continue;
        }
        while (art && !art->next) {
            art = art->parent;
            if (art == &container) return;
        }
        if (art) art = art->next;
    }
}

void Document::for_each(const std::function<void(Art&)>& visit)
{
    for (auto& layer : layers_) for_each_in(*layer->root, visit);
}

bool Document::effectively_locked(const Art& art)
{
    if (art.layer && art.layer->locked) return true;
    // Stops before the topmost object, so the attribute bits of a layer's root are not consulted;
    // the layer's own flag was tested above.
    for (const Art* up = &art; up && up->parent; up = up->parent)
        if (up->attributes & kHostArtLocked) return true;
    return false;
}

bool Document::effectively_hidden(const Art& art)
{
    if (art.layer && art.layer->hidden) return true;
    for (const Art* up = &art; up && up->parent; up = up->parent)
        if (up->attributes & kHostArtHidden) return true;
    return false;
}

// Deselecting clears the bits but leaves the index entries, and it does go into masks, unlike
// selecting.
void Document::set_selected(Art& art, bool selected)
{
    auto apply = [selected](Art& a) {
        if (selected) {
            a.attributes |= kHostArtSelected;
            if (a.document()) a.document()->note_selected(a);
        } else {
            a.attributes &= ~kHostArtSelected;
        }
    };
    apply(art);
    // Depth first without recursion; a mask and what it holds are passed
    // over when selecting.
    std::vector<Art*> pending;
    for (Art* child = art.last_child; child; child = child->prev) pending.push_back(child);
    while (!pending.empty()) {
        Art* a = pending.back();
        pending.pop_back();
        if (selected && a->mask != Art::Mask::none) continue;
        apply(*a);
        for (Art* child = a->last_child; child; child = child->prev) pending.push_back(child);
    }
}

void Document::note_selected(Art& art)
{
    // Unlinked art is listed too, so that placing it later keeps the index
    // true; a layer's root is never art.
    if (art.in_selection_index || (art.layer && art.layer->root == &art)) return;
    art.in_selection_index = true;
    selection_index_.push_back(&art);
}

namespace {

// Whether art hangs under a layer's root, and whether any of its ancestors
// is selected: one walk up.
void placement(const Art& art, bool& linked, bool& selected_ancestor)
{
    selected_ancestor = false;
    const Art* up = &art;
    while (up->parent) {
        up = up->parent;
        if (up->parent && (up->attributes & kHostArtSelected)) selected_ancestor = true;
    }
    // The root is recognised by its layer pointing back to it; a subtree that is unlinked or
    // disposed ends at some other object and does not count as linked.
    linked = up != &art && up->layer && up->layer->root == up;
}

} // namespace

// Returns the selected objects that have no selected ancestor, so a group and its selected member
// yield only the group. Unlinked selected art stays in the index but is not returned.
std::vector<Art*> Document::selection_roots()
{
    std::vector<Art*> roots;
    std::size_t kept = 0;
    for (Art* art : selection_index_) {
        if (art->disposed || !(art->attributes & kHostArtSelected)) {
            art->in_selection_index = false;
            continue;
        }
        // Compacts in place: with entries A, B, C and B disposed, A stays at 0, C moves to 1 and
        // the resize leaves two. B's flag was cleared, so it can be listed again.
        selection_index_[kept++] = art;
        bool linked = false, selected_ancestor = false;
        placement(*art, linked, selected_ancestor);
        if (linked && !selected_ancestor) roots.push_back(art);
    }
    selection_index_.resize(kept);
    return roots;
}

void Document::deselect_all()
{
    for (Art* art : selection_index_) {
        art->attributes &= ~kHostArtSelected;
        art->in_selection_index = false;
    }
    selection_index_.clear();
}

// Ids are positions counted from 1, which leaves 0 free to mean no color: the first color added
// gets id 1 and sits at index 0.
uint32_t Document::add_custom_color(CustomColor color)
{
    custom_colors_.push_back(std::move(color));
    return static_cast<uint32_t>(custom_colors_.size());
}

const CustomColor* Document::custom_color(uint32_t id) const
{
    if (id == 0 || id > custom_colors_.size()) return nullptr;
    return &custom_colors_[id - 1];
}

// Relies on the constructor adding this swatch second, after the one for no color.
HostColor Document::registration_color() const { return swatches_.at(1).color; }

} // namespace simhost
