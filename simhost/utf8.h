// One code point written as UTF-8: the host's strings, the formats' text.
#pragma once

#include <string>

namespace simhost {

// Writes code as one to four UTF-8 bytes; the caller chooses what to make
// of code points UTF-8 cannot carry.
void append_utf8(std::string& out, char32_t code);

} // namespace simhost
