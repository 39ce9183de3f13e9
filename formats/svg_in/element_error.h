// An element the reader refuses.  The parts of the reader know the element
// but not the file's name; read_svg makes the FormatError that names both.
#pragma once

#include <stdexcept>
#include <string>

#include <libxml/tree.h>

namespace formats::svg {

class ElementError : public std::runtime_error {
public:
    ElementError(long line, const std::string& message) : std::runtime_error(message), line_(line) {}
    long line() const { return line_; }

private:
    long line_;
};

// Refuses the file at node: "<tag id="...">: what".
[[noreturn]] void fail(const xmlNode* node, const std::string& what);

} // namespace formats::svg
