/*
 * Turns values into PDF tokens for the other writers to join; separators between tokens are the
 * caller's.
 */
#include "formats/pdf/pdf_syntax.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace formats::pdf {

void append_number(std::string& out, double value)
{
    // Narrowed first so the digits are the shortest for a float: 0.1 comes out as 0.1, not with
    // the long tail of its double. Infinity, NaN and anything smaller than a millionth become 0,
    // so no sign or long run of zeros is left from rounding noise.
    const float v = static_cast<float>(value);
    if (!std::isfinite(v) || std::fabs(v) < 1e-6f) {
        out += '0';
        return;
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        out += '0';
        return;
    }
    out.append(buffer, result.ptr);
}

std::string number(double value)
{
    std::string out;
    append_number(out, value);
    return out;
}

std::string name(std::string_view text)
{
    std::string out = "/";
    // Unsigned, so bytes from 0x80 up fail the range test and print as two hex digits. "Deep Blue"
    // becomes /Deep#20Blue.
    for (unsigned char c : text) {
        const bool plain = c > 0x20 && c < 0x7F && c != '#' && c != '/' && c != '%' && c != '(' && c != ')' &&
                           c != '<' && c != '>' && c != '[' && c != ']' && c != '{' && c != '}';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "#%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string literal_string(std::string_view bytes)
{
    std::string out = "(";
    for (char c : bytes) {
        switch (c) {
        case '(': out += "\\("; break;
        case ')': out += "\\)"; break;
        case '\\': out += "\\\\"; break;
        // Line ends are escaped because a reader takes a bare CR, or CR and LF, in a string as a
        // single LF.
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    out += ')';
    return out;
}

} // namespace formats::pdf
