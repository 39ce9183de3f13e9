// One art object of a document.  Objects form a tree per layer: groups and
// compound paths hold children, kept as a doubly linked list from bottom
// (first) to top (last) so that placing an object anywhere costs the same
// whatever the document's size.  Objects are owned by their document and
// stay at one address for its lifetime; a disposed object is only unlinked
// and marked, so a stale handle answers an error instead of a crash.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/types.h"
#include "simhost/document/gradient.h"
#include "simhost/document/path_segments.h"
#include "simhost/document/copy_on_write.h"

namespace simhost {

class Document;
struct Art;
struct Layer;
struct TextData;   // the text model: runs, text path, font
struct PlacedData; // a placed image

// The fields of an object that few objects set.
struct ArtExtras {
    std::string name;          // an id or label from the file the art came from
    Transparency transparency; // kept by the host; no suite of the plug-in's reads it
    // Text objects, placed images.
    std::shared_ptr<TextData> text;
    std::shared_ptr<PlacedData> placed;
    // Plug-in objects: the group of art the object shows.
    Art* result = nullptr;
};

struct Art {
    Layer* layer = nullptr;
    Art* parent = nullptr; // null only for a layer's root
    Art* prev = nullptr;   // the sibling below
    Art* next = nullptr;   // the sibling above
    Art* first_child = nullptr;
    Art* last_child = nullptr;
    HostArtType type = kHostPathArt;
    // kHostArtSelected | kHostArtLocked | kHostArtHidden.  Set the selected bit
    // through Document::set_selected (or tell the document with
    // note_selected): the document keeps an index of its selection so that
    // the move action costs the selection's size, not the document's.
    int32_t attributes = 0;
    bool disposed = false;
    bool in_selection_index = false; // listed in the document's selection index

    // Groups.
    bool clipped = false;
    // A group that is the mask of the group holding it (the host's own
    // record of an SVG mask): its luminance, or its alpha, is how much of
    // the other members shows.  It moves, copies and distorts with them, but
    // is never selected: it is not art the user measures.
    enum class Mask : uint8_t { none, luminance, alpha };
    Mask mask = Mask::none;
    // Paths (kept by the flags above, which it packs with).
    bool closed = false;

    // Paths.  A copy's segments are shared with its source until either is
    // written (simhost/document/path_segments.h).
    PathSegments segments;
    SharedStyle style;

    // What few objects have: shared with the copies until either sets it.
    const std::string& name() const { return extras_->name; }
    void set_name(std::string name)
    {
        if (name != extras_->name) extras_.edit().name = std::move(name);
    }
    const Transparency& transparency() const { return extras_->transparency; }
    void set_transparency(const Transparency& transparency) { edit_transparency() = transparency; }
    Transparency& edit_transparency() { return extras_.edit().transparency; }
    const std::shared_ptr<TextData>& text() const { return extras_->text; }
    void set_text(std::shared_ptr<TextData> text) { extras_.edit().text = std::move(text); }
    const std::shared_ptr<PlacedData>& placed() const { return extras_->placed; }
    void set_placed(std::shared_ptr<PlacedData> placed) { extras_.edit().placed = std::move(placed); }
    Art* result() const { return extras_->result; }
    void set_result(Art* result) { extras_.edit().result = result; }
    // Takes the rarely set fields of source, shared.
    void share_extras(const Art& source) { extras_ = source.extras_; }


    bool is_container() const { return type == kHostGroupArt || type == kHostCompoundPathArt; }
    bool is_root() const { return parent == nullptr; }
    // The document that made it (simhost/document/art_arena.h).
    Document* document() const;

private:
    CopyOnWrite<ArtExtras> extras_;
};

struct Layer {
    std::string name;
    bool locked = false;
    bool hidden = false;
    Art* root = nullptr; // a group that is not itself an object of the document
};

} // namespace simhost
