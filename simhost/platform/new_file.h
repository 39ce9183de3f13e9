// Making a file that was not there: the one step that lets writers pick
// temporary names beside a target without ever opening another's file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace simhost::platform {

// Makes the file and opens it for writing bytes; a file already there is
// never opened.  Null with the reason in error when it cannot be made
// (std::errc::file_exists when the name is taken).
std::FILE* create_new_file(const std::filesystem::path& file, std::error_code& error);

} // namespace simhost::platform
