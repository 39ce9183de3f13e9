#include "formats/svg_in/style_cascade.h"

#include <string>
#include <string_view>
#include <vector>

#include "formats/svg_in/css_declarations.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

void apply_presentation_attributes(xmlNode* node, Style& style)
{
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (a->ns) continue;
        const std::string_view name(reinterpret_cast<const char*>(a->name));
        if (!is_presentation_attribute(name)) continue;
        if (auto value = attribute(node, reinterpret_cast<const char*>(a->name))) style.set(name, *value);
    }
}

} // namespace

Style StyleCascade::style_of(xmlNode* node, const Style& parent) const
{
    Style style = parent.inherited();
    apply(node, style);
    return style;
}

// Presentation attributes, then the normal declarations of the matching
// rules (by specificity and order), then the style attribute's, then the
// important ones in the same order, as the CSS cascade ranks them.
void StyleCascade::apply(xmlNode* node, Style& style) const
{
    apply_presentation_attributes(node, style);
    const std::vector<const CssDeclaration*> rules = sheet_.declarations_for(node);
    std::vector<CssDeclaration> own;
    if (auto text = attribute(node, "style")) own = parse_css_declarations(*text);
    auto set = [&](const CssDeclaration& d) {
        // Custom properties are not kept, so what refers to one cannot be read.
        if (d.value.find("var(") != std::string::npos)
            warn(node, "\"" + d.name + ": " + d.value + "\" refers to a custom property, which is not read; the "
                       "declaration is ignored");
        else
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
}

} // namespace formats::svg
