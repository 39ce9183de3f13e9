// The text model of a text object.  Filled out by the text suites.
#pragma once

#include <memory>

#include "host/types.h"

namespace simhost {

class Document;
struct Art;

struct TextData {
};

// Gives a new text object its text model: one empty run in the default
// font and size, and its text path.
void make_text(Document& document, Art& text);

// A copy of the text for the duplicate of its text object.
std::shared_ptr<TextData> clone_text(Document& document, const TextData& text, Art& copy);

// The bounds of a text object, from the metrics of its font.  False when
// the text has nothing to measure.
bool text_bounds(const Art& text, int32_t options, HostRect* bounds);

// Applies m to the text: its placement, and so everything it holds.
void transform_text(Art& text, const HostMatrix& m);

} // namespace simhost
