// SVG's conditional processing: an element with requiredFeatures,
// requiredExtensions or systemLanguage is drawn only when they all hold, and
// a switch draws the first of its children whose conditions hold.
//  - systemLanguage: one of the reader's languages equals one of the tags
//    given, or is a prefix of one followed by '-' ("en" takes "en-GB");
//    case does not matter.
//  - requiredExtensions: this reader implements no extension, so any list
//    is false.
//  - requiredFeatures: the SVG 1.1 features the reader prints.
// An empty value is false, as SVG says.
#pragma once

#include <string>
#include <vector>

#include <libxml/tree.h>

namespace formats::svg {

bool conditions_hold(const xmlNode* element, const std::vector<std::string>& languages);

// The child of a switch that is drawn: its first SVG element child whose
// conditions hold; null when none does.
xmlNode* switch_choice(const xmlNode* switch_element, const std::vector<std::string>& languages);

} // namespace formats::svg
