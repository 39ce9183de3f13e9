// What a plate writer is shown of the plate, and the calls it answers as
// the walk goes over it in paint order (formats/out/plate_walk.h).  Paint
// is resolved before a writer sees it; a writer only says how its format
// draws each kind of art.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/out/copy_instances.h"
#include "formats/out/outline.h"
#include "formats/out/painted_style.h"
#include "host/types.h"
#include "simhost/document/art.h"
#include "simhost/document/font_request.h"
#include "simhost/document/placed_data.h"

namespace formats {

// What clips the other members of a clipping group.
struct PlateClip {
    Outline outline; // the clip member's
    bool even_odd = false;
};

struct PlateGroup {
    const simhost::Art& art;
    std::optional<PlateClip> clip; // a clipping group
    bool masked = false;           // shown through the mask just drawn
    double opacity = 1;            // below 1: what it holds is composed as one, then shown at this
};

// A group's mask: its art is walked between begin_mask and end_mask, just
// before the group it masks (whose PlateGroup says masked); how much of the
// group shows is the mask's luminance (or its alpha) at each point.
struct PlateMask {
    const simhost::Art& art;
    bool luminance = true;
};

// A path, or a compound path whose paths make one outline painted once.
// Never a clip: the clip member of a clipping group is shown as its
// PlateClip, and a clip outside a clipping group shows nothing.
struct PlatePath {
    const simhost::Art& art;
    Outline outline;
    PaintedStyle paint;
    // Below 1: the fill and the stroke are composed as one, then shown at
    // this.  An object's opacity over one paint alone is folded into that
    // paint's, so this is set only where both show.
    double opacity = 1;
};

struct PlateTextRun {
    std::string characters;
    HostReal size = 12;
    PaintedStyle paint;
    simhost::FontRequest font; // what the run asks for (out/text_glyphs.h sets it)
};

// A text object with at least one run of characters.
struct PlateText {
    const simhost::Art& art;
    // Maps text space (h along the baseline from the first character, v up)
    // to the page.
    HostMatrix matrix{1, 0, 0, 1, 0, 0};
    std::vector<PlateTextRun> runs; // in reading order
    double opacity = 1;             // as a path's
};

struct PlatePlaced {
    const simhost::Art& art;
    const simhost::PlacedData& image;
};

// Copies of a label that a writer draws from one piece of shared art: the
// label's objects are walked between begin_copies and end_copies (at the
// first copy's place), and the writer then draws that art once at each
// offset.  Only a walk that is asked to share copies makes these calls.
struct PlateCopies {
    const CopySet& set;
    int id = 0; // one for each set of the walk, from 1
};

// Every kind of art is a call each writer must answer, so a new kind (or
// a new paint on PaintedStyle) is added once in each writer.  The art of
// each view stands for the object's name and attribute bits.
class PlateVisitor {
public:
    virtual ~PlateVisitor() = default;

    // A writer without layers of its own needs nothing of them.
    virtual void begin_layer(const simhost::Layer&) {}
    virtual void end_layer(const simhost::Layer&) {}

    virtual void begin_mask(const PlateMask& mask) = 0;
    virtual void end_mask(const PlateMask& mask) = 0;
    virtual void begin_group(const PlateGroup& group) = 0;
    virtual void end_group(const PlateGroup& group) = 0;
    virtual void path(const PlatePath& path) = 0;
    virtual void text(const PlateText& text) = 0;
    virtual void placed(const PlatePlaced& placed) = 0;

    virtual void begin_copies(const PlateCopies&) {}
    virtual void end_copies(const PlateCopies&) {}
};

} // namespace formats
