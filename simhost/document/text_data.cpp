// Placeholders until the text model is built.
#include "simhost/document/text_data.h"

#include "simhost/document/art.h"

namespace simhost {

void make_text(Document&, Art& text) { text.text = std::make_shared<TextData>(); }

std::shared_ptr<TextData> clone_text(Document&, const TextData& text, Art&)
{
    return std::make_shared<TextData>(text);
}

bool text_bounds(const Art&, int32_t, HostRect*) { return false; }

void transform_text(Art&, const HostMatrix&) {}

} // namespace simhost
