#include "simhost/platform/dynamic_library.h"

#include <windows.h>

namespace simhost::platform {

LibraryHandle open_library(const std::filesystem::path& file, std::string& error)
{
    // A full path, so that the loader takes this file and never searches.
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(file, ignored);
    HMODULE module = LoadLibraryW((full.empty() ? file : full).c_str());
    if (!module) error = "LoadLibrary failed with error " + std::to_string(GetLastError());
    return module;
}

void* find_symbol(LibraryHandle library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void close_library(LibraryHandle library) { FreeLibrary(static_cast<HMODULE>(library)); }

} // namespace simhost::platform
