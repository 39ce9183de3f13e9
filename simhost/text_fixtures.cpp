#include "simhost/text_fixtures.h"

#include <stdexcept>

#include "simhost/document/matrix.h"
#include "simhost/document/text_data.h"

namespace simhost::fixtures {

Art& add_text(Document& document, std::string_view characters, HostReal size, HostPoint origin, Art* container)
{
    Art& text = document.make(kHostTextArt);
    const HostErr error = container ? document.place(text, kHostPlaceInsideOnTop, container)
                                    : document.place(text, kHostPlaceAboveAll, nullptr);
    if (error) throw std::logic_error("fixtures: cannot place text there");
    make_text(document, text);
    TextRunData& run = text.text->runs.front();
    run.characters = characters;
    run.font_size = size;
    text.text->placement = translation(origin.h, origin.v);
    return text;
}

} // namespace simhost::fixtures
