/*
 * Takes the text that add_text makes, fills its first run with the characters and size, and moves
 * the text to origin through a translation as its placement.
 */
#include "simhost/text_fixtures.h"

#include "simhost/document/matrix.h"
#include "simhost/document/text_data.h"
#include "simhost/fixtures.h"

namespace simhost::fixtures {

Art& add_point_text(Document& document, std::string_view characters, HostReal size, HostPoint origin,
                    Art* container)
{
    Art& text = add_text(document, container);
    TextRunData& run = text.text()->runs.front();
    run.characters = characters;
    run.font_size = size;
    text.text()->placement = translation(origin.h, origin.v);
    return text;
}

} // namespace simhost::fixtures
