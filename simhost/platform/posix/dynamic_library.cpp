/*
 * Wraps the dl calls, answering a failed open or look-up with null.
 */
#include "simhost/platform/dynamic_library.h"

#include <dlfcn.h>

namespace simhost::platform {

LibraryHandle open_library(const std::filesystem::path& file, std::string& error)
{
    // RTLD_NOW makes an unresolved function fail here, not at its first call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
    return handle;
}

void* find_symbol(LibraryHandle library, const char* name) { return dlsym(library, name); }

void close_library(LibraryHandle library) { dlclose(library); }

} // namespace simhost::platform
