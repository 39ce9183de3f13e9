/*
 * Splits style text into declarations in two passes: comments are taken out first, then one scan
 * cuts at semicolons while it tracks quotes and parentheses. Each piece is cut at its first colon,
 * trimmed, and parted from its !important mark. A piece without a colon or a name is dropped and
 * the scan goes on to the next.
 */
#include "formats/svg_in/css_declarations.h"

#include <cctype>

#include "formats/svg_in/white_space.h"

namespace formats::svg {

namespace {

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Takes a trailing "! important" (any case, spaces allowed) off value.
bool take_important(std::string_view& value)
{
    // Works backwards from the end: "red ! Important" loses the word, then the space, then the
    // '!', leaving "red". value is written only once all of it is found, so "unimportant" stays as
    // it was.
    std::string_view rest = trim_end(value);
    constexpr std::string_view word = "important";
    if (rest.size() < word.size() || lowered(rest.substr(rest.size() - word.size())) != word) return false;
    rest = trim_end(rest.substr(0, rest.size() - word.size()));
    if (rest.empty() || rest.back() != '!') return false;
    value = trim_end(rest.substr(0, rest.size() - 1));
    return true;
}

} // namespace

std::string without_css_comments(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            out += c;
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
            out += c;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            // An unclosed comment swallows the rest of the text.
            if (end == std::string_view::npos) break;
            i = end + 1;
            // A space stands in for the comment so that the words on either side do not join into
            // one.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<CssDeclaration> parse_css_declarations(std::string_view raw)
{
    const std::string text = without_css_comments(raw);
    std::vector<CssDeclaration> out;
    std::size_t start = 0;
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A semicolon is made up past the end to close the last declaration, even inside an open
        // parenthesis. Inside an open string it counts as part of the string, and that declaration
        // is dropped.
        const char c = i < text.size() ? text[i] : ';';
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        else if (c == '(') ++depth;
        else if (c == ')' && depth > 0) --depth;
        if (c != ';' || (depth > 0 && i < text.size())) continue;
        const std::string_view declaration = std::string_view(text).substr(start, i - start);
        start = i + 1;
        depth = 0;
        const auto colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trim(declaration.substr(0, colon));
        std::string_view value = trim(declaration.substr(colon + 1));
        if (name.empty()) continue;
        const bool important = take_important(value);
        out.push_back({lowered(name), std::string(value), important});
    }
    return out;
}

} // namespace formats::svg
