#include "formats/svg_in/unprinted_elements.h"

#include <string>
#include <string_view>

#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

constexpr std::string_view kXIncludeNs = "http://www.w3.org/2001/XInclude";
constexpr std::string_view kOldXIncludeNs = "http://www.w3.org/2003/XInclude";

bool holds_something(const xmlNode* node)
{
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) return true;
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content &&
            !trim(reinterpret_cast<const char*>(child->content)).empty())
            return true;
    }
    return false;
}

} // namespace

void warn_if_included(const xmlNode* node)
{
    if (node->type != XML_ELEMENT_NODE || !node->ns || !node->ns->href) return;
    const std::string_view ns = reinterpret_cast<const char*>(node->ns->href);
    if ((ns == kXIncludeNs || ns == kOldXIncludeNs) && local_name(node) == "include") {
        const std::string from = attribute(node, "href").value_or("");
        warn(node, "XInclude is not followed: " + (from.empty() ? std::string("what it includes") : "\"" + from + "\"") +
                       " is not printed");
    }
}

void warn_unprinted(const xmlNode* node)
{
    const std::string_view name = local_name(node);
    if (name == "foreignObject") {
        if (holds_something(node)) warn(node, "a foreignObject is not printed, nor anything in it");
        return;
    }
    if (!holds_something(node)) return;
    if (name == "flowRoot")
        warn(node, "Inkscape's flowed text is not printed (Inkscape's Text > Convert to Text makes it text that is)");
    else
        warn(node, "an element this reader does not draw: it is not printed, nor anything in it");
}

void warn_if_filtered(const xmlNode* node, const Style& style)
{
    if (style.filter.empty() || style.display_none) return;
    warn(node, "the filter " + style.filter + " is not applied: the element prints unfiltered");
}

} // namespace formats::svg
