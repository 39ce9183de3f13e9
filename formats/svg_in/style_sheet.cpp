#include "formats/svg_in/style_sheet.h"

#include <algorithm>
#include <cctype>

#include "formats/svg_in/style.h"
#include "formats/svg_in/white_space.h"

namespace formats::svg {

namespace {

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

} // namespace

void StyleSheet::add(std::string_view css)
{
    std::string text(css);
    // Comments, and CDATA markers that some writers leave inside the text.
    for (auto start = text.find("/*"); start != std::string::npos; start = text.find("/*", start)) {
        const auto end = text.find("*/", start + 2);
        text.erase(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto open = rest.find('{');
        if (open == std::string_view::npos) break;
        const auto close = rest.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view selectors = trim(rest.substr(0, open));
        const std::string_view body = rest.substr(open + 1, close - open - 1);
        rest = rest.substr(close + 1);
        if (selectors.starts_with("@")) continue;
        const auto declarations = parse_declarations(body);
        while (!selectors.empty()) {
            const auto comma = selectors.find(',');
            const std::string_view one = trim(selectors.substr(0, comma));
            selectors = comma == std::string_view::npos ? std::string_view{} : selectors.substr(comma + 1);
            Rule rule;
            bool simple = !one.empty();
            std::size_t i = 0;
            while (simple && i < one.size()) {
                const char lead = one[i];
                std::size_t j = lead == '#' || lead == '.' ? i + 1 : i;
                const std::size_t name_start = j;
                while (j < one.size() && name_char(one[j])) ++j;
                const std::string name(one.substr(name_start, j - name_start));
                if (lead == '*' && i == 0) {
                    j = i + 1;
                } else if (name.empty()) {
                    simple = false;
                } else if (lead == '#') {
                    rule.id = name;
                    rule.specificity += 100;
                } else if (lead == '.') {
                    rule.classes.push_back(name);
                    rule.specificity += 10;
                } else if (i == 0) {
                    rule.tag = name;
                    rule.specificity += 1;
                } else {
                    simple = false;
                }
                i = j;
            }
            if (!simple) continue;
            rule.order = rules_.size();
            rule.declarations = declarations;
            rules_.push_back(std::move(rule));
        }
    }
}

std::vector<std::pair<std::string, std::string>> StyleSheet::declarations_for(std::string_view tag, std::string_view id,
                                                                              std::string_view classes) const
{
    std::vector<const Rule*> matching;
    for (const auto& rule : rules_) {
        if (!rule.tag.empty() && rule.tag != tag) continue;
        if (!rule.id.empty() && rule.id != id) continue;
        bool all = true;
        for (const auto& wanted : rule.classes) {
            bool found = false;
            std::string_view rest = classes;
            while (!rest.empty() && !found) {
                rest = trim_start(rest);
                std::size_t n = 0;
                while (n < rest.size() && !is_svg_space(rest[n])) ++n;
                found = rest.substr(0, n) == wanted;
                rest.remove_prefix(n);
            }
            if (!found) {
                all = false;
                break;
            }
        }
        if (all) matching.push_back(&rule);
    }
    std::stable_sort(matching.begin(), matching.end(),
                     [](const Rule* a, const Rule* b) { return a->specificity < b->specificity; });
    std::vector<std::pair<std::string, std::string>> out;
    for (const Rule* rule : matching) out.insert(out.end(), rule->declarations.begin(), rule->declarations.end());
    return out;
}

} // namespace formats::svg
