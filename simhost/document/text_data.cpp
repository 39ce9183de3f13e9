#include "simhost/document/text_data.h"

namespace simhost {

std::shared_ptr<TextData> clone_text(Document&, const TextData& text, Art&)
{
    return std::make_shared<TextData>(text);
}

} // namespace simhost
