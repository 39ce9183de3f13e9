#include "formats/svg_in/style_cascade.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/svg_in/css_declarations.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// The CSS-wide keywords take the property whole: inherit from the parent,
// initial from a fresh style, unset as the property's kind says.
bool take_keyword(std::string_view name, std::string_view value, Style& style, const Style& parent)
{
    const std::string_view word = trim(value);
    const bool inherit = word == "inherit" || (word == "unset" && Style::is_inherited(name));
    if (!inherit && word != "initial" && word != "unset") return false;
    Style fresh;
    fresh.basis = style.basis;
    style.take(name, inherit ? parent : fresh);
    return true;
}

void apply_presentation_attributes(xmlNode* node, Style& style, const Style& parent)
{
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (a->ns) continue;
        const std::string_view name(reinterpret_cast<const char*>(a->name));
        if (!is_presentation_attribute(name)) continue;
        if (auto value = attribute(node, reinterpret_cast<const char*>(a->name)))
            if (!take_keyword(name, *value, style, parent)) style.set(name, *value);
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
    apply(node, style, &parent);
    return style;
}

// Presentation attributes, then the normal declarations of the matching
// rules (by specificity and order), then the style attribute's, then the
// important ones in the same order, as the CSS cascade ranks them.
void StyleCascade::apply(xmlNode* node, Style& style, const Style* parent) const
{
    std::optional<Style> incoming;
    if (!parent) incoming = style;
    const Style& from = parent ? *parent : *incoming;
    apply_presentation_attributes(node, style, from);
    const std::vector<const CssDeclaration*> rules = sheet_.declarations_for(node);
    std::vector<CssDeclaration> own;
    if (auto text = attribute(node, "style")) own = parse_css_declarations(*text);
    auto set = [&](const CssDeclaration& d) {
        // Custom properties are not kept, so what refers to one cannot be read.
        if (d.value.find("var(") != std::string::npos)
            warn(node, "\"" + d.name + ": " + d.value + "\" refers to a custom property, which is not read; the "
                       "declaration is ignored");
        else if (!take_keyword(d.name, d.value, style, from))
            style.set(d.name, d.value);
    };
    for (bool important : {false, true}) {
        for (const CssDeclaration* d : rules)
            if (d->important == important) set(*d);
        for (const CssDeclaration& d : own)
            if (d.important == important) set(d);
    }
    // Our own ink attributes win over what a viewer is shown.
    if (auto ink = attribute(node, "fill", kTessarionNs)) style.set("fill", *ink);
    if (auto ink = attribute(node, "stroke", kTessarionNs)) style.set("stroke", *ink);
    if (auto overprint = attribute(node, "overprint", kTessarionNs)) apply_overprint(node, *overprint, style);
}

} // namespace formats::svg
