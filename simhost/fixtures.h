// Small builders of documents for tests, benchmarks and examples, so that
// each test states only what matters to it in a line or two:
//
//     simhost::SimHost host;
//     auto label = simhost::fixtures::add_label(host.document());  // die + art, selected
//     simhost::fixtures::lock(*label.group);
//
// Every builder puts art straight into the document's tree (no suite call,
// nothing in the journal).  New art goes on top of the current layer unless
// a container is given, in which case it goes on top inside it.  Lengths are
// points, rectangles left, top, right, bottom with top above bottom.
#pragma once

#include <string>
#include <vector>

#include "host/types.h"
#include "simhost/document/document.h"

namespace simhost::fixtures {

// ---- Colors ----------------------------------------------------------------
HostColor cmyk(HostReal cyan, HostReal magenta, HostReal yellow, HostReal black);
HostColor gray(HostReal gray);
HostColor rgb(HostReal red, HostReal green, HostReal blue);
HostColor no_color();
HostColor registration(const Document& document);
// A custom (spot) color of the document with a tint, its swatch added too.
HostColor add_spot_color(Document& document, const std::string& name, HostFourComponents alternate,
                         HostReal tint = 1);
// A swatch at the end of the document's list.
void add_swatch(Document& document, const std::string& name, const HostColor& color);

// ---- Styles ----------------------------------------------------------------
// The host's defaults for a new path (nothing painted, stroke width 1).
HostPathStyle default_style();
// Stroked, not filled: what a die (crop box) usually is.
HostPathStyle stroked(HostReal width, const HostColor& color = cmyk(0, 0, 0, 1));
// Filled, not stroked.
HostPathStyle filled(const HostColor& color = cmyk(0, 0, 0, 1));
// Filled and stroked.
HostPathStyle filled_and_stroked(const HostColor& fill, const HostColor& stroke, HostReal width);

// ---- Art -------------------------------------------------------------------
// A closed rectangle with its corners in the host's NewRect order:
// (left, top), (left, bottom), (right, bottom), (right, top).
Art& add_rect(Document& document, const HostRect& rect, const HostPathStyle& style = filled(),
              Art* container = nullptr);
// A path through the anchors with straight sides.
Art& add_polygon(Document& document, const std::vector<HostPoint>& anchors, bool closed,
                 const HostPathStyle& style = stroked(1), Art* container = nullptr);
// One open cubic curve from p0 to p3 with control points p1 and p2.
Art& add_curve(Document& document, HostPoint p0, HostPoint p1, HostPoint p2, HostPoint p3,
               const HostPathStyle& style = stroked(1), Art* container = nullptr);
// A closed oval of four curves inside the box (the host's NewOval shape).
Art& add_oval(Document& document, const HostRect& box, const HostPathStyle& style = filled(),
              Art* container = nullptr);
// An empty group or compound path.
Art& add_group(Document& document, Art* container = nullptr);
Art& add_compound_path(Document& document, Art* container = nullptr);
// A group holding rectangles (one per rect).
Art& add_group_of_rects(Document& document, const std::vector<HostRect>& rects,
                        const HostPathStyle& style = filled(), Art* container = nullptr);
// A text object with its text model (one empty run in the default font, as
// NewArt makes it); what it says and where is for the text suites to set.
Art& add_text(Document& document, Art* container = nullptr);
// A placed image covering rect.
Art& add_placed(Document& document, const HostRect& rect, const std::string& href = "image.png",
                Art* container = nullptr);
// A plug-in object whose result art is a group holding one rectangle.
Art& add_plugin_object(Document& document, const HostRect& rect, Art* container = nullptr);

// ---- Attributes and layers -------------------------------------------------
// Each answers its argument, so they chain: lock(add_rect(doc, r)).
Art& select(Art& art);   // selects art and everything in it
Art& deselect(Art& art);
Art& lock(Art& art);
Art& hide(Art& art);
void deselect_all(Document& document);
// A new layer on top, made current.
Layer& add_layer(Document& document, const std::string& name = "Layer");
Layer& add_locked_layer(Document& document, const std::string& name = "Locked layer");
Layer& add_hidden_layer(Document& document, const std::string& name = "Hidden layer");
// Art put on a layer that is then locked or hidden; the current layer
// becomes the first layer again.
Art& add_rect_on_locked_layer(Document& document, const HostRect& rect);
Art& add_rect_on_hidden_layer(Document& document, const HostRect& rect);

// ---- The label -------------------------------------------------------------
// What add_label builds.
struct LabelSpec {
    HostRect die{100, 300, 300, 200}; // 200 wide, 100 high
    HostReal die_stroke = 1;          // 0: the die is not stroked
    bool art = true;                  // the label's art inside the die
    bool select = true;               // selected, as the user leaves it
};

// A die (a stroked rectangle in the registration color, the crop box) and,
// on top of it, label art inside it: a filled background rectangle, a
// filled oval, a group of two rectangles and a compound path of two
// rectangles (a frame).  All on the current layer, in that paint order.
struct Label {
    Art* die = nullptr;
    Art* background = nullptr;
    Art* oval = nullptr;
    Art* group = nullptr;    // two rectangles
    Art* compound = nullptr; // two rectangles
    HostRect die_rect{};     // the die's outline (geometric bounds)
    // The top-level objects in paint order, back to front, the die first.
    std::vector<Art*> objects;
    HostReal width() const { return die_rect.right - die_rect.left; }
    HostReal height() const { return die_rect.top - die_rect.bottom; }
};
Label add_label(Document& document, const LabelSpec& spec = {});

// The benchmarks' label: a die and paths small rectangles in rows inside it,
// all selected.
Label add_generated_label(Document& document, int paths, const HostRect& die = {0, 100, 200, 0});

// ---- Looking at a document ---------------------------------------------------
// Every object at every depth, back to front (the matching query's order).
std::vector<Art*> all_art(Document& document);
// How many objects of the type (kHostAnyArt: all) the document holds.
int count_art(Document& document, HostArtType type = kHostAnyArt);
// The selected objects, back to front.
std::vector<Art*> selected_art(Document& document);
// The top-level objects of the current layer, back to front.
std::vector<Art*> top_level(Document& document);
// art_bounds under the options; a zero rectangle when there is nothing to
// measure.
HostRect bounds(const Art& art, int32_t options = kHostVisibleBounds);

} // namespace simhost::fixtures
