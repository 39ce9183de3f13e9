/*
 * Moves a position through text that the caller must keep alive, as only a view is held. A number
 * ends where its grammar can go no further, so numbers may touch without separators. Failed reads
 * leave both the position and the output as they were.
 */
#include "formats/svg_in/number_scanner.h"

#include <charconv>
#include <cmath>

#include "formats/svg_in/white_space.h"

namespace formats::svg {

void NumberScanner::skip_spaces()
{
    while (!at_end() && is_svg_space(text_[pos_])) ++pos_;
}

void NumberScanner::skip_separators()
{
    skip_spaces();
    // A second comma stays in place, and the next number() fails on it.
    if (!at_end() && text_[pos_] == ',') {
        ++pos_;
        skip_spaces();
    }
}

bool NumberScanner::number(double& value)
{
    std::size_t p = pos_;
    const std::size_t start = p;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
    const std::size_t digits_start = p;
    bool digits = false;
    while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') ++p, digits = true;
    if (p < text_.size() && text_[p] == '.') {
        ++p;
        while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') ++p, digits = true;
    }
    // "5." and ".5" pass; a lone sign or point does not.
    if (!digits) return false;
    // An exponent only when digits follow it, so "2em" stays a number and a unit.
    if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
        // q looks ahead and p follows only if a digit is found: "1e+" reads as 1 and leaves "e+".
        std::size_t q = p + 1;
        if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
        if (q < text_.size() && text_[q] >= '0' && text_[q] <= '9') {
            while (q < text_.size() && text_[q] >= '0' && text_[q] <= '9') ++q;
            p = q;
        }
    }
    // from_chars takes no leading '+'.
    const char* first = text_.data() + (text_[start] == '+' ? digits_start : start);
    double parsed = 0;
    const auto result = std::from_chars(first, text_.data() + p, parsed);
    // A value out of double's range, such as 1e999, is refused.
    if (result.ec != std::errc() || result.ptr != text_.data() + p || !std::isfinite(parsed)) return false;
    value = parsed;
    pos_ = p;
    return true;
}

bool NumberScanner::flag(bool& value)
{
    if (at_end() || (text_[pos_] != '0' && text_[pos_] != '1')) return false;
    value = text_[pos_] == '1';
    ++pos_;
    return true;
}

} // namespace formats::svg
