// Placeholders until the text model is built.
#include "simhost/document/text_data.h"

namespace simhost {

std::shared_ptr<TextData> clone_text(Document&, const TextData& text, Art&)
{
    return std::make_shared<TextData>(text);
}

bool text_bounds(const Art&, int32_t, HostRect*) { return false; }

void transform_text(Art&, const HostMatrix&) {}

} // namespace simhost
