// Writing one output file whole: written through the writer beside the
// file and put in its place only when complete (formats/out/replacement_file.h).
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

namespace formats {

// Writes a file through write; throws FormatError when the file cannot be
// created or written completely, leaving the old file as it was.
void write_file(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write);

} // namespace formats
