// The files a run writes must not be the files it reads, nor each other:
// a plate written over its own label, or two outputs into one file, would
// lose what the operator had.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/options.h"

namespace tessarion_cli {

// Which file the run would write over a file it reads or writes already
// (the same file, by any path or link); empty when none.  The preferences
// are the file the run keeps them in, if any.
std::string output_clash(const Options& options, const std::optional<std::filesystem::path>& preferences);

// The same for one ink's separation, whose file name is known only once
// the plate is made: whether it would be written over a file the run
// reads or writes; empty when not.
std::string separation_clash(const Options& options, const std::optional<std::filesystem::path>& preferences,
                             const std::string& ink, const std::filesystem::path& file);

// Whether the two paths name one file: the same file on disk, or, for a
// file not made yet, the same path once links and dots are resolved.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace tessarion_cli
