// Writing an output file whole: created, written through the writer, and
// checked once at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

namespace formats {

// Writes a file through write; throws FormatError when the file cannot be
// created or written completely.
void write_file(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write);

} // namespace formats
