// The declarations of a style attribute or of a rule's block:
// "name: value [!important]; …", split where CSS splits them (not inside a
// string or parentheses, so url(data:…;base64,…) stays whole).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace formats::svg {

struct CssDeclaration {
    std::string name;  // lower case
    std::string value; // without !important
    bool important = false;
};

std::vector<CssDeclaration> parse_css_declarations(std::string_view text);

// The text with its /* comments */ taken out (a comment inside a string
// stays).
std::string without_css_comments(std::string_view text);

} // namespace formats::svg
