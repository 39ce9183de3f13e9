// The rules of a file's <style> elements.  Only the selectors that drawing
// programs write are matched: a type, #id, .class, and their compounds such
// as rect.cls; rules with other selectors (descendants, attributes, pseudo
// classes, at-rules) are skipped.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace formats::svg {

class StyleSheet {
public:
    void add(std::string_view css);
    // The declarations that apply to an element, lowest precedence first.
    std::vector<std::pair<std::string, std::string>> declarations_for(std::string_view tag, std::string_view id,
                                                                      std::string_view classes) const;
    bool empty() const { return rules_.empty(); }

private:
    struct Rule {
        std::string tag, id;
        std::vector<std::string> classes;
        int specificity = 0;
        std::size_t order = 0;
        std::vector<std::pair<std::string, std::string>> declarations;
    };
    std::vector<Rule> rules_;
};

} // namespace formats::svg
