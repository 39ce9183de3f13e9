// One walk over the plate for every writer: the layers bottom first and
// their art back to front, groups entered and left, plug-in objects shown
// by their result art, each object handed to the writer's visitor with its
// paint resolved.
#pragma once

#include "formats/out/plate_visitor.h"
#include "simhost/document/document.h"

namespace formats {

enum class PlateScope {
    printing,   // what prints: hidden layers and hidden objects are left out
    everything, // every layer and object; the writer marks what is hidden
};

// What is drawn once for its copies (formats/out/copy_instances.h).
enum class PlateCopiesShown {
    expanded, // every copy walked as an object of its own
    shared,   // a label's copies as one walk of the label and begin_copies / end_copies
};

// RGB art's ink converted through managed when it is given (formats/out/ink.h).
void walk_plate(const simhost::Document& document, PlateVisitor& visitor, PlateScope scope,
                const ColorManagement* managed = nullptr, PlateCopiesShown copies = PlateCopiesShown::expanded);

} // namespace formats
