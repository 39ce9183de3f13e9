/*
 * Throws an ElementError with the node's line and a message that opens with its tag and any id.
 */
#include "formats/svg_in/element_error.h"

#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

void fail(const xmlNode* node, const std::string& what)
{
    std::string element = "<" + std::string(local_name(node));
    if (auto id = attribute(node, "id")) element += " id=\"" + *id + "\"";
    throw ElementError(line_of(node), element + ">: " + what);
}

} // namespace formats::svg
