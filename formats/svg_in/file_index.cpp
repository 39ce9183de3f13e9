/*
 * Walks the tree once into a list in document order, then fills the id map, the style sheet and
 * the namedview from that list. The constructor does all of this, and the lookups only read the
 * result. Nodes are held as plain pointers into the tree, so the tree must outlive the index.
 */
#include "formats/svg_in/file_index.h"

#include "formats/svg_in/unprinted_elements.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// Iterative: the walk must not depend on the file's depth.
std::vector<xmlNode*> elements_in_order(xmlNode* root)
{
    std::vector<xmlNode*> stack{root};
    std::vector<xmlNode*> in_order;
    std::vector<xmlNode*> children;
    while (!stack.empty()) {
        xmlNode* node = stack.back();
        stack.pop_back();
        if (node->type != XML_ELEMENT_NODE) continue;
        in_order.push_back(node);
        children.clear();
        for (xmlNode* c = node->children; c; c = c->next) children.push_back(c);
        // Pushed in reverse, so the first child is popped next and its whole subtree comes before
        // its sibling.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return in_order;
}

} // namespace

FileIndex::FileIndex(xmlNode* root) : elements_(elements_in_order(root))
{
    // emplace keeps an entry already there, so document order decides between duplicates.
    for (xmlNode* node : elements_)
        if (auto id = attribute(node, "id")) ids_.emplace(*id, node);
    for (xmlNode* node : elements_) {
        if (is_svg_element(node, "style")) {
            const std::string sheet = text_content(node);
            warn_style_imports(node, sheet);
            sheet_.add(sheet);
        }
        if (local_name(node) == "namedview") namedview_ = node;
    }
}

xmlNode* FileIndex::element_by_ref(std::string_view ref) const { return element_by_id(referenced_id(ref)); }

xmlNode* FileIndex::element_by_id(const std::string& id) const
{
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

std::string referenced_id(std::string_view ref)
{
    ref = trim(ref);
    // "##a" gives "#a"; a lone "#" gives an empty id.
    if (ref.starts_with("#")) ref.remove_prefix(1);
    return std::string(ref);
}

} // namespace formats::svg
