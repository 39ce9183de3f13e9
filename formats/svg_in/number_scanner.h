// Reads the numbers, flags and separators of SVG attribute values (path
// data, point lists, transforms, view boxes): "10-5.5.5e2" is 10, -5.5, .5e2.
#pragma once

#include <cstddef>
#include <string_view>

namespace formats::svg {

class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    // Skips white space and at most one comma between white space.
    void skip_separators();
    void skip_spaces();
    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    void advance() { ++pos_; }
    std::size_t position() const { return pos_; }
    std::string_view rest() const { return text_.substr(pos_); }

    // A number (sign, digits, fraction, exponent); false leaves the position.
    bool number(double& value);
    // An arc flag: one character 0 or 1, which may run into what follows.
    bool flag(bool& value);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace formats::svg
