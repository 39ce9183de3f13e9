// What the command says of an exception that reaches it: the message of
// the formats and the host as it stands, and for the standard library's
// own failures (out of memory, a size past the machine's, a stream that
// could not read) words a user can act on instead of the library's names
// for them.
#pragma once

#include <exception>
#include <string>

namespace tessarion_cli {

std::string error_text(const std::exception& error);

} // namespace tessarion_cli
