// What the reader looks up across the whole file before it reads any art:
// the elements by id, the rules of the <style> elements, Inkscape's
// namedview, and every element in document order.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/style_sheet.h"

namespace formats::svg {

class FileIndex {
public:
    explicit FileIndex(xmlNode* root);

    // The element a reference names ("#id" or "id", white space around it);
    // null when there is none.
    xmlNode* element_by_ref(std::string_view ref) const;
    // The element whose id is id exactly; the first one when ids repeat.
    xmlNode* element_by_id(const std::string& id) const;

    const StyleSheet& style_sheet() const { return sheet_; }
    // The last namedview; null when the file has none.
    xmlNode* namedview() const { return namedview_; }
    const std::vector<xmlNode*>& elements() const { return elements_; }

private:
    std::vector<xmlNode*> elements_;
    std::unordered_map<std::string, xmlNode*> ids_;
    StyleSheet sheet_;
    xmlNode* namedview_ = nullptr;
};

// The id a reference names: white space and one '#' taken off.
std::string referenced_id(std::string_view ref);

} // namespace formats::svg
