// Opening a library of code, finding a symbol in it and closing it again:
// what the loader needs from the operating system, and nothing more.
#pragma once

#include <filesystem>
#include <string>

namespace simhost::platform {

using LibraryHandle = void*;

// The opened library, or null with the system's reason in error.
LibraryHandle open_library(const std::filesystem::path& file, std::string& error);
// The address of an exported function, or null.
void* find_symbol(LibraryHandle library, const char* name);
// Closes the library; once nothing else holds it, it leaves memory.
void close_library(LibraryHandle library);

} // namespace simhost::platform
