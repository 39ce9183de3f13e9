// The rules of a file's <style> elements, matched against its elements by
// a selector engine of our own (css_selector.h): each rule's selector list
// is split into its selectors, each with its own specificity.  A rule whose
// selector list cannot be read is dropped whole, as CSS drops it; at-rules
// (@media, @font-face, @import, …) hold nothing a printed label shows and
// are passed over.  Each is remembered so the reader can say what it did
// not use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/css_declarations.h"
#include "formats/svg_in/css_selector.h"

namespace formats::svg {

class StyleSheet {
public:
    // Adds the rules of one <style> element's text.
    void add(std::string_view css);

    // The declarations of the rules that match element, in the order the
    // cascade applies them: by specificity, then by place in the file.
    std::vector<const CssDeclaration*> declarations_for(const xmlNode* element) const;
    bool empty() const { return rules_.empty(); }

    // What was passed over: selectors that cannot be read, at-rules.
    const std::vector<std::string>& skipped() const { return skipped_; }

private:
    struct Rule {
        Selector selector;
        Specificity specificity;
        std::size_t block; // into blocks_
    };
    void add_rule(std::string_view selectors, std::string_view block);
    void candidates(const xmlNode* element, std::vector<std::size_t>& out) const;

    std::vector<Rule> rules_; // in file order
    std::vector<std::vector<CssDeclaration>> blocks_;
    // The rules by what their last compound needs: an id, a class, a type;
    // the rest are tried on every element.
    std::unordered_map<std::string, std::vector<std::size_t>> by_id_, by_class_, by_type_;
    std::vector<std::size_t> anywhere_;
    std::vector<std::string> skipped_;
    mutable SelectorMemo positions_;
};

} // namespace formats::svg
