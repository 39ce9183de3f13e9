// An element's computed style: what its parent passes down, then its
// presentation attributes, the style sheets' rules, its style attribute and
// last our own ink attributes.
#pragma once

#include <libxml/tree.h>

#include "formats/svg_in/style.h"
#include "formats/svg_in/style_sheet.h"

namespace formats::svg {

class StyleCascade {
public:
    explicit StyleCascade(const StyleSheet& sheet) : sheet_(sheet) {}

    Style style_of(xmlNode* node, const Style& parent) const;
    // The element's own properties over style; inherit takes from parent
    // (when not given, from style as it comes).
    void apply(xmlNode* node, Style& style, const Style* parent = nullptr) const;

private:
    const StyleSheet& sheet_;
};

} // namespace formats::svg
