/*
 * Walks the document's art by its child, sibling and parent links, reporting attributes or setting
 * selection bits on the way. Both walks keep a stack with one entry per open container, pushed on
 * entering its members and popped on climbing out, so pushes and pops must stay matched. Moving
 * works from the document's selection roots instead of walking the layers.
 */
#include "simhost/document/selection.h"

#include <vector>

#include "simhost/document/transform.h"

namespace simhost {

namespace {

constexpr int32_t kInherited = kHostArtLocked | kHostArtHidden;

int32_t layer_bits(const Layer& layer)
{
    return (layer.locked ? kHostArtLocked : 0) | (layer.hidden ? kHostArtHidden : 0);
}

// Whether the walk goes into art's members: only groups and compound paths
// hold art of the document's tree.
bool descends(const Art& art) { return art.is_container() && art.first_child; }

} // namespace

void for_each_with_attributes(Document& document, const std::function<void(Art&, int32_t)>& visit)
{
    std::vector<int32_t> inherited; // what each open container passes down
    for (auto& layer : document.layers()) {
        Art* root = layer->root;
        inherited.assign(1, layer_bits(*layer));
        Art* art = root->first_child;
        while (art) {
            const int32_t effective =
                (art->attributes & kHostArtSelected) | inherited.back() | (art->attributes & kInherited);
            // The links are read after visit returns, so a visitor must leave art and its links
            // usable.
            visit(*art, effective);
            if (descends(*art)) {
                // Only the locked and hidden bits go down, so a selected group does not make its
                // members look selected. Under a locked group, an unlocked member reports
                // kHostArtLocked.
                inherited.push_back(effective & kInherited);
                art = art->first_child;
                continue;
            }
            while (art && !art->next) {
                art = art->parent;
                // Checked before the pop, so the layer's own entry stays at the bottom of the
                // stack.
                if (art == root) {
                    art = nullptr;
                    break;
                }
                inherited.pop_back();
            }
            if (art) art = art->next;
        }
    }
}

void select_all(Document& document)
{
    document.deselect_all();
    // Post-order without recursion: a container is decided after its members.
    struct Frame {
        Art* art;
        bool eligible; // neither locked nor hidden, itself or above
        bool all = true; // every member so far selected
    };
    std::vector<Frame> stack;
    for (auto& layer : document.layers()) {
        const bool layer_ok = !layer->locked && !layer->hidden;
        stack.clear();
        Art* art = layer->root->first_child;
        // Decides art (all of its members decided) and reports to its parent.
        auto finish = [&](Art& a, bool eligible, bool all) {
            const bool selected = eligible && all;
            if (selected) {
                a.attributes |= kHostArtSelected;
                document.note_selected(a);
            } else {
                a.attributes &= ~kHostArtSelected;
            }
            // One unselected member clears its container's all; that container, left unselected in
            // turn, does the same to its parent.
            if (!stack.empty() && !selected) stack.back().all = false;
        };
        while (art) {
            const bool parent_ok = stack.empty() ? layer_ok : stack.back().eligible;
            const bool eligible = parent_ok && !(art->attributes & kInherited);
            if (descends(*art)) {
                stack.push_back({art, eligible});
                art = art->first_child;
                continue;
            }
            // An empty container comes here too and is decided like a plain object.
            finish(*art, eligible, true);
            while (art && !art->next) {
                art = art->parent;
                if (art == layer->root) {
                    art = nullptr;
                    break;
                }
                // Popped before finish runs, so that stack.back() there is the container's parent
                // and not the container itself.
                const Frame frame = stack.back();
                stack.pop_back();
                finish(*frame.art, frame.eligible, frame.all);
            }
            if (art) art = art->next;
        }
    }
}

HostErr move_selection(Document& document, HostReal dh, HostReal dv, bool copy, bool objects)
{
    // Taken before the loop, so the copies and selection changes below do not alter which objects
    // are handled.
    const std::vector<Art*> roots = document.selection_roots();
    for (Art* original : roots) {
        Art* target = original;
        if (copy) {
            if (!document.memory.fits(copy_bytes(*original))) return kHostOutOfMemoryErr;
            Art& made = document.duplicate(*original);
            // A nonzero answer means the copy was not placed: it is disposed, and the original
            // stays selected and unmoved.
            if (document.place(made, kHostPlaceAbove, original)) {
                document.dispose(made);
                continue;
            }
            Document::set_selected(*original, false);
            Document::set_selected(made, true);
            target = &made;
        }
        if (objects) move_in_place(*target, dh, dv);
    }
    return kHostNoErr;
}

} // namespace simhost
