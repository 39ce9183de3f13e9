// The text model of a text object.  Filled out by the text suites.
#pragma once

#include <memory>

namespace simhost {

class Document;
struct Art;

struct TextData {
};

// A copy of the text for the duplicate of its text object.
std::shared_ptr<TextData> clone_text(Document& document, const TextData& text, Art& copy);

} // namespace simhost
