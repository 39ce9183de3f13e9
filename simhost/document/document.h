// A document: layers of art trees, the current layer, the swatches and the
// ruler units.  What the suites do to a document is built on these
// operations, which keep the tree consistent.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/types.h"
#include "simhost/document/art.h"
#include "simhost/document/art_arena.h"
#include "simhost/document/document_memory.h"

namespace simhost {

// A style that paints nothing, with the stroke settings a painted stroke
// would start from (1 point, miter limit 4) and the usual flatness.  New art
// has it; every other style is made from it.
inline HostPathStyle blank_path_style()
{
    HostPathStyle style{};
    style.fill.color.kind = kHostNoneColor;
    style.stroke.color.kind = kHostNoneColor;
    style.stroke.width = 1;
    style.stroke.miter_limit = 4;
    style.resolution = 800;
    return style;
}

// The paint style a new document starts with: a white fill and a black
// stroke of 1 point, both painted.
inline HostPathStyle default_shape_style()
{
    HostPathStyle style = blank_path_style();
    style.fill_paint = true;
    style.fill.color.kind = kHostFourColor;
    style.stroke_paint = true;
    style.stroke.color.kind = kHostFourColor;
    style.stroke.color.c.four.black = 1;
    return style;
}

struct Swatch {
    std::string name;
    HostColor color{};
};

// A custom (spot) color: what a custom color's id names.
struct CustomColor {
    std::string name;
    HostFourComponents alternate{}; // the CMYK the ink is simulated with
    bool registration = false;      // printed on every plate
};

class Document {
public:
    Document();

    // Layers, bottom first.  New art goes into the current layer.
    Layer& add_layer(std::string name);
    std::vector<std::unique_ptr<Layer>>& layers() { return layers_; }
    const std::vector<std::unique_ptr<Layer>>& layers() const { return layers_; }
    Layer& current_layer() { return *current_; }
    void set_current_layer(Layer& layer) { current_ = &layer; }

    // A new object of the type, unlinked; place() puts it in the tree.
    Art& make(HostArtType type);
    // Links art (unlinked) where the paint order says relative to prep.
    // Answers an error when the order needs a reference and has none, or an
    // inside order names something that is not a container.
    HostErr place(Art& art, HostPaintOrder order, Art* prep);
    // Takes art out of the tree, keeping its own children.
    void unlink(Art& art);
    // Unlinks art and marks it and everything in it disposed.
    void dispose(Art& art);
    // A copy of art and everything in it, unlinked.  Path segments are
    // shared with the source (art then shares its own too) until either is
    // written; children, text and placed data are copied.
    Art& duplicate(Art& art);
    // Objects made since the document began, disposed ones included: how
    // far a long job has come.
    std::size_t objects_made() const { return arena_.size(); }

    // Visits every object at every depth, back to front, parents before
    // their children.  Layer roots are not visited.
    void for_each(const std::function<void(Art&)>& visit);
    static void for_each_in(Art& container, const std::function<void(Art&)>& visit);

    // Whether art lies on a locked or hidden layer, or inside locked or
    // hidden art.
    static bool effectively_locked(const Art& art);
    static bool effectively_hidden(const Art& art);

    // Sets or clears the selected bit of art and of everything in it.
    static void set_selected(Art& art, bool selected);

    // The selection index: every object whose selected bit was set through
    // set_selected, duplicate or note_selected, pruned as bits are found
    // clear.  It lets the move action find the selection in time
    // proportional to the selection, whatever the document's size.
    //
    // Code that sets the selected bit by hand calls note_selected after.
    void note_selected(Art& art);
    // The selected objects in the document (not disposed, linked under a
    // layer) that have no selected ancestor, in the order they were selected.
    std::vector<Art*> selection_roots();
    // Clears the selected bit of every indexed object.
    void deselect_all();

    std::vector<Swatch>& swatches() { return swatches_; }
    std::vector<CustomColor>& custom_colors() { return custom_colors_; }
    // What gradient color records name (simhost/document/gradient.h).
    GradientTable gradients;
    // The id a custom color record names (its index + 1); 0 is none.
    uint32_t add_custom_color(CustomColor color);
    const CustomColor* custom_color(uint32_t id) const;
    // The registration color: the custom color every document starts with.
    HostColor registration_color() const;

    int16_t ruler_units() const { return ruler_units_; }
    void set_ruler_units(int16_t units) { ruler_units_ = units; }

    // The host's current paint style, which new rectangles and ovals take.
    HostPathStyle shape_style = default_shape_style();

    // Page size in points, for the exports.
    HostRect page{0, 792, 612, 0};

    // What the document holds against its budget: make() and duplicate()
    // count; the operations that add art ask it first.
    DocumentMemory memory;

private:
    // A new object with no style of its own.
    Art& make_record(HostArtType type);
    ArtArena arena_{*this};
    std::vector<Art*> selection_index_;
    std::vector<std::unique_ptr<Layer>> layers_;
    Layer* current_ = nullptr;
    std::vector<Swatch> swatches_;
    std::vector<CustomColor> custom_colors_;
    int16_t ruler_units_ = kHostRulerPoints;
};

} // namespace simhost
