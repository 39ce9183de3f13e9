/*
 * Turns a libxml2 error into one message, testing for the parser's limits by code or wording
 * before falling back to libxml2's own text.
 */
#include "formats/svg_in/xml_error_text.h"

#include <string_view>

namespace formats::svg {

namespace {

bool mentions(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

std::string xml_error_text(const xmlError& error)
{
    // libxml2 ends its messages with a line feed, which the loop below strips.
    std::string text = error.message ? error.message : "malformed XML";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (error.code == XML_ERR_NO_MEMORY) return "not enough memory to read the file";
    // Tested ahead of XML_PARSE_HUGE below: the depth message can name that option too and would
    // then be reported as a text that is too long.
    if (mentions(text, "Excessive depth")) return "elements nested more than 256 deep";
    // libxml2 reports an entity that expands too far as a loop too.
    if (error.code == XML_ERR_ENTITY_LOOP) return "entities that refer to themselves or expand past what the reader takes";
    if (error.code == XML_ERR_NAME_TOO_LONG) return "a name longer than the 50,000 characters a name may have";
    if (mentions(text, "XML_PARSE_HUGE") || mentions(text, "too long") || mentions(text, "too big") ||
        mentions(text, "huge") || mentions(text, "Huge"))
        return "a text or value longer than the 10,000,000 characters the reader takes";
    return text;
}

} // namespace formats::svg
