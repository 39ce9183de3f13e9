#include "formats/svg_in/style_cascade.h"

#include <string_view>
#include <utility>
#include <vector>

#include "formats/svg_in/element_error.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

using Declarations = std::vector<std::pair<std::string, std::string>>;

void apply_declarations(const Declarations& declarations, Style& style)
{
    // color first, so that currentColor in the same block sees it.
    for (const auto& [name, value] : declarations)
        if (name == "color") style.set(name, value);
    for (const auto& [name, value] : declarations)
        if (name != "color") style.set(name, value);
}

void apply_presentation_attributes(xmlNode* node, Style& style)
{
    // color first, so that currentColor anywhere on the element sees it.
    if (auto value = attribute(node, "color")) style.set("color", *value);
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (a->ns) continue;
        const std::string_view name(reinterpret_cast<const char*>(a->name));
        if (name == "color" || !is_presentation_attribute(name)) continue;
        if (auto value = attribute(node, reinterpret_cast<const char*>(a->name))) style.set(name, *value);
    }
}

// tessarion:overprint says which of the element's paints print over the
// inks below instead of knocking them out; its children inherit it.
void apply_overprint(const xmlNode* node, const std::string& value, Style& style)
{
    struct Choice {
        const char* name;
        bool fill, stroke;
    };
    static constexpr Choice kChoices[] = {
        {"none", false, false}, {"fill", true, false}, {"stroke", false, true}, {"both", true, true}};
    for (const auto& choice : kChoices)
        if (value == choice.name) {
            style.overprint_fill = choice.fill;
            style.overprint_stroke = choice.stroke;
            return;
        }
    fail(node, "tessarion:overprint=\"" + value + "\": use fill, stroke, both or none");
}

} // namespace

Style StyleCascade::style_of(xmlNode* node, const Style& parent) const
{
    Style style = parent.inherited();
    apply(node, style);
    return style;
}

void StyleCascade::apply(xmlNode* node, Style& style) const
{
    apply_presentation_attributes(node, style);
    if (!sheet_.empty()) {
        const auto id = attribute(node, "id").value_or("");
        const auto classes = attribute(node, "class").value_or("");
        apply_declarations(sheet_.declarations_for(local_name(node), id, classes), style);
    }
    if (auto text = attribute(node, "style")) apply_declarations(parse_declarations(*text), style);
    // Our own ink attributes win over what a viewer is shown.
    if (auto ink = attribute(node, "fill", kTessarionNs)) style.set("fill", *ink);
    if (auto ink = attribute(node, "stroke", kTessarionNs)) style.set("stroke", *ink);
    if (auto overprint = attribute(node, "overprint", kTessarionNs)) apply_overprint(node, *overprint, style);
}

} // namespace formats::svg
