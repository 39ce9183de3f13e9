// libxml2's errors in the words of someone who made the file: where libxml2
// stops at one of its limits, it names a parser option of its own
// ("use XML_PARSE_HUGE option"), which means nothing to a user; the reader
// says which limit the file passed instead.  Any other error keeps
// libxml2's wording, which names the XML fault.
#pragma once

#include <string>

#include <libxml/xmlerror.h>

namespace formats::svg {

std::string xml_error_text(const xmlError& error);

} // namespace formats::svg
