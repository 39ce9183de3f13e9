/*
 * Answers the platform questions through the dynamic loader, the nm tool and /proc, and takes two
 * file paths from macros.
 */
#include "tests/support/platform_facts.h"

#include <dlfcn.h>

#include <cstdio>
#include <sstream>

#include "tests/support/plugin_host.h"

namespace testing_support {

const char* plugin_file() { return TESSARION_PLUGIN_FILE; }

std::filesystem::path compiled_resources_file() { return TESSARION_COMPILED_RESOURCES; }

bool library_in_memory(const char* file)
{
    // RTLD_NOLOAD finds the library only if it is already loaded, but adds a reference, which
    // dlclose gives back.
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

std::vector<std::string> exported_names(const char* file)
{
    const std::string command = std::string("nm -D --defined-only ") + file;
    std::vector<std::string> names;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        // Each line of a defined symbol reads address, kind, name.
        fields >> address >> kind >> name;
        names.push_back(name);
    }
    // If nm fails, a partial list is dropped.
    if (pclose(pipe) != 0) names.clear();
    return names;
}

std::filesystem::path this_program() { return std::filesystem::read_symlink("/proc/self/exe"); }

const char* text_line_end() { return "\n"; }

} // namespace testing_support
