// What the outputs need of a text object: its runs in reading order and
// the matrix that puts its baseline on the page.
#pragma once

#include <string>
#include <vector>

#include "host/types.h"
#include "simhost/document/art.h"
#include "simhost/document/font_request.h"

namespace formats {

struct TextRunView {
    std::string characters;
    HostReal size = 12;
    HostPathStyle style{};
    simhost::FontRequest font{};
};

struct TextView {
    std::vector<TextRunView> runs;
    // Maps text space (h along the baseline from the first character, v up)
    // to the page.
    HostMatrix matrix{1, 0, 0, 1, 0, 0};
};

TextView text_view(const simhost::Art& text);

// The characters as the PDF's WinAnsi encoding of Helvetica has them
// (UTF-8 in, one byte a character out; what it lacks becomes '?').
std::string win_ansi(const std::string& utf8);

// Text fit for XML: valid UTF-8 kept, any other byte read as Latin-1, and
// the control characters XML cannot hold dropped.
std::string xml_safe_utf8(const std::string& bytes);

} // namespace formats
