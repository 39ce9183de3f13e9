/*
 * Checks nodes and styles for content that print would lose or show differently, and passes each
 * finding to warn with a sentence saying what happens instead. The functions alter neither the
 * tree nor the style and keep no state of their own. An empty element the reader cannot draw, or a
 * style with display none, is passed over, since nothing is lost by it.
 */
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

// A child element counts even if it is empty itself; blank text, comments and processing
// instructions do not, so indentation alone holds nothing.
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
    // A node outside any namespace has a null ns, so both pointers are tested before href is read.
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

void warn_unprinted_effects(const xmlNode* node, const Style& style)
{
    if (style.display_none) return;
    if (!style.filter.empty()) warn(node, "the filter " + style.filter + " is not applied: the element prints unfiltered");
    if (!style.blend_mode.empty())
        warn(node, "the blend mode " + style.blend_mode + " is not applied: the element prints over what lies under it");
}

void warn_unprinted_paint(const xmlNode* node, const Style& style, const FileIndex& index)
{
    if (style.display_none) return;
    const auto check = [&](const PaintValue& paint, const char* which) {
        if (paint.kind != PaintValue::Kind::Url) return;
        const xmlNode* server = index.element_by_ref(paint.id);
        // An id that is not found gives an empty kind, which matches none of the names below and
        // so goes on to the warnings.
        const std::string_view kind = server ? local_name(server) : std::string_view{};
        if (kind == "linearGradient" || kind == "radialGradient" || kind == "solidColor" || kind == "solidcolor")
            return;
        const std::string prints = paint.has_fallback ? "it prints as its fallback color" : "it is not printed";
        if (!server)
            warn(node, std::string("the ") + which + " refers to \"#" + paint.id + "\", which is not in the file; " + prints);
        else
            warn(node, std::string("the ") + which + " is a <" + std::string(kind) + "> (\"#" + paint.id +
                           "\"), which the plate cannot print; " + prints);
    };
    check(style.fill, "fill");
    // A stroke of zero width paints nothing, so its paint calls for no warning.
    if (style.stroke_width > 0) check(style.stroke, "stroke");
}

void warn_style_imports(const xmlNode* style, std::string_view sheet)
{
    for (auto at = sheet.find("@import"); at != std::string_view::npos; at = sheet.find("@import", at + 1)) {
        const auto end = sheet.find(';', at);
        // Takes what lies between the seven characters of @import and the ';', or runs to the end
        // of the sheet when there is none. With @import "a.css"; the rule starts at 0 and the ';'
        // is at 15, so eight characters are cut out and trimming drops the leading space.
        const std::string_view rule = trim(sheet.substr(at + 7, end == std::string_view::npos ? end : end - at - 7));
        warn(style, "@import " + std::string(rule) + " is not followed: the rules of that sheet are not applied");
    }
}

} // namespace formats::svg
