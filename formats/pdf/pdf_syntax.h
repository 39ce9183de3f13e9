// The tokens of PDF files: numbers, names and strings as the format writes
// them.
#pragma once

#include <string>
#include <string_view>

namespace formats::pdf {

// The shortest plain decimal that reads back as the same single-precision
// value (PDF has no exponent notation).
void append_number(std::string& out, double value);
std::string number(double value);
// "/Name" with the characters a name cannot hold written as #xx.
std::string name(std::string_view text);
// "(text)" with the characters a literal string cannot hold escaped.
std::string literal_string(std::string_view bytes);

} // namespace formats::pdf
