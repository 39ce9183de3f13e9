/*
 * Turns style sheet text into rules and finds the declarations that apply to an element. Adding
 * text strips its comments, cuts it into preludes and blocks with a small cursor, and files each
 * selector under the id, class or type it needs. A lookup gathers candidates from those buckets,
 * tests each one in full and sorts the matches by specificity. Rules are referred to by their
 * index in one vector kept in file order, so a smaller index means an earlier rule, and the
 * sorting relies on that.
 */
#include "formats/svg_in/style_sheet.h"

#include <algorithm>

#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// Reads a style sheet's text: preludes and their blocks, with strings and
// nested brackets kept whole.
class SheetText {
public:
    explicit SheetText(std::string_view text) : text_(text) {}

    // Moves past white space and HTML markers before it answers, so it changes the position. Call
    // it before peek(), which does not check for the end itself.
    bool at_end()
    {
        while (pos_ < text_.size() && (is_svg_space(text_[pos_]) || skip_html_marker())) {
            if (pos_ < text_.size() && is_svg_space(text_[pos_])) ++pos_;
        }
        return pos_ >= text_.size();
    }
    char peek() const { return text_[pos_]; }

    // The text up to the first of stops at the top level (not inside a
    // string, parentheses or brackets); the stop is left to read.
    std::string_view until(std::string_view stops)
    {
        // In a[title="{"] { the first brace is inside brackets and a string, so until("{") stops
        // at the second.
        const std::size_t start = pos_;
        int depth = 0;
        char quote = 0;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (quote) {
                // An escaped character cannot close the string. After a backslash at the very end
                // this step carries pos_ past the text, which the clamp after the loop puts right.
                if (c == '\\') ++pos_;
                else if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(' || c == '[') {
                ++depth;
            } else if ((c == ')' || c == ']') && depth > 0) {
                --depth;
            } else if (depth == 0 && stops.find(c) != std::string_view::npos) {
                break;
            }
        }
        pos_ = std::min(pos_, text_.size());
        return text_.substr(start, pos_ - start);
    }

    // After a '{': the block's text up to its matching '}', which is read.
    std::string_view block()
    {
        ++pos_;
        const std::size_t start = pos_;
        int depth = 1;
        char quote = 0;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (quote) {
                if (c == '\\') ++pos_;
                else if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '{') {
                // Nested blocks count: in @media print{a{x:1}} depth goes 1, 2, 1, 0, and only the
                // last brace ends the block.
                ++depth;
            } else if (c == '}' && --depth == 0) {
                // The length is worked out before pos_ steps over the '}', so the brace is read
                // but not returned.
                return text_.substr(start, pos_++ - start);
            }
        }
        // A block that is never closed runs to the end of the text, as in CSS.
        pos_ = text_.size();
        return text_.substr(start);
    }

    void skip_one() { ++pos_; }

private:
    // The <!-- and --> a style element may be wrapped in.
    bool skip_html_marker()
    {
        for (std::string_view marker : {std::string_view("<!--"), std::string_view("-->")})
            if (text_.substr(pos_, marker.size()) == marker) {
                pos_ += marker.size();
                return true;
            }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The words are views into text, so the string behind it must outlive them.
std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!(text = trim_start(text)).empty()) {
        std::size_t n = 0;
        while (n < text.size() && !is_svg_space(text[n])) ++n;
        words.push_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return words;
}

} // namespace

void StyleSheet::add(std::string_view css)
{
    const std::string text = without_css_comments(css);
    SheetText in(text);
    while (!in.at_end()) {
        if (in.peek() == '@') {
            const std::string_view prelude = trim(in.until(";{"));
            skipped_.push_back(std::string(prelude));
            if (in.at_end()) break;
            if (in.peek() == '{') in.block();
            else in.skip_one();
            continue;
        }
        const std::string_view selectors = trim(in.until("{"));
        // until() found no '{', so what is left has no block and cannot be a rule.
        if (in.at_end()) {
            if (!selectors.empty()) skipped_.push_back(std::string(selectors));
            break;
        }
        add_rule(selectors, in.block());
    }
}

void StyleSheet::add_rule(std::string_view selectors, std::string_view block)
{
    auto list = Selector::parse_list(selectors);
    if (!list) {
        skipped_.push_back(std::string(selectors));
        return;
    }
    // The block is stored once however many selectors share it: h1, .a { … } makes two rules with
    // the same block index.
    blocks_.push_back(parse_css_declarations(block));
    for (auto& selector : *list) {
        // The index this selector's rule gets when it is pushed below; nothing else may be added
        // to rules_ in between.
        const std::size_t index = rules_.size();
        switch (selector.key_kind()) {
        case Selector::Key::Id: by_id_[selector.key()].push_back(index); break;
        case Selector::Key::Class: by_class_[selector.key()].push_back(index); break;
        case Selector::Key::Type: by_type_[selector.key()].push_back(index); break;
        case Selector::Key::None: anywhere_.push_back(index); break;
        }
        // Read before the move below gives the selector away.
        const Specificity specificity = selector.specificity();
        rules_.push_back({std::move(selector), specificity, blocks_.size() - 1});
    }
}

// Narrows the rules to those worth testing. A bucket hit shows only that one name fits;
// declarations_for() still runs the full match.
void StyleSheet::candidates(const xmlNode* element, std::vector<std::size_t>& out) const
{
    auto add = [&](const std::unordered_map<std::string, std::vector<std::size_t>>& map, const std::string& key) {
        if (const auto found = map.find(key); found != map.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    };
    if (!by_id_.empty())
        if (auto id = attribute(element, "id")) add(by_id_, *id);
    if (!by_class_.empty())
        if (auto classes = attribute(element, "class"))
            for (std::string_view word : words_of(*classes)) add(by_class_, std::string(word));
    if (!by_type_.empty()) add(by_type_, std::string(local_name(element)));
    out.insert(out.end(), anywhere_.begin(), anywhere_.end());
    // An element may carry one class twice.
    std::sort(out.begin(), out.end());
    // unique drops only equal neighbours, so the sort has to come first: 5, 2, 2, 0 becomes 0, 2,
    // 2, 5 and then 0, 2, 5.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// The answer points into blocks_, so it is good only while the sheet lives. When two selectors of
// one list both match, the block's declarations appear twice, once at each specificity.
std::vector<const CssDeclaration*> StyleSheet::declarations_for(const xmlNode* element) const
{
    std::vector<const CssDeclaration*> out;
    if (rules_.empty()) return out;
    std::vector<std::size_t> tried;
    candidates(element, tried);
    std::vector<const Rule*> matching;
    for (std::size_t index : tried)
        if (rules_[index].selector.matches(element, positions_)) matching.push_back(&rules_[index]);
    // tried is in file order, so a stable sort keeps the later rule later.
    std::stable_sort(matching.begin(), matching.end(),
                     [](const Rule* a, const Rule* b) { return a->specificity < b->specificity; });
    for (const Rule* rule : matching)
        for (const auto& declaration : blocks_[rule->block]) out.push_back(&declaration);
    return out;
}

} // namespace formats::svg
