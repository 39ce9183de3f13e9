#include "tests/support/platform_facts.h"

#include <windows.h>

#include "tests/support/plugin_host.h"

namespace testing_support {

namespace {
std::filesystem::path absolute(const char* file)
{
    std::error_code ignored;
    return std::filesystem::absolute(file, ignored);
}
} // namespace

// The test program lies at the top of the build folder, beside the plug-in
// (see tests/CMakeLists.txt); the build's files are named from there.
const char* plugin_file()
{
    static const std::string file = (this_program().parent_path() / TESSARION_PLUGIN_FILE).string();
    return file.c_str();
}

std::filesystem::path compiled_resources_file()
{
    return this_program().parent_path() / TESSARION_COMPILED_RESOURCES;
}

bool library_in_memory(const char* file) { return GetModuleHandleW(absolute(file).c_str()) != nullptr; }

// Read from the export directory of the library mapped as an image.
std::vector<std::string> exported_names(const char* file)
{
    std::vector<std::string> names;
    HMODULE module = LoadLibraryExW(absolute(file).c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!module) return names;
    const auto* base = reinterpret_cast<const uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (dir.VirtualAddress && dir.Size) {
        const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
        const auto* name_rvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
        for (DWORD i = 0; i < exports->NumberOfNames; ++i)
            names.emplace_back(reinterpret_cast<const char*>(base + name_rvas[i]));
        // Exports by ordinal alone have no name; count them so they show.
        for (DWORD i = exports->NumberOfNames; i < exports->NumberOfFunctions; ++i) names.emplace_back("#ordinal");
    }
    FreeLibrary(module);
    return names;
}

std::filesystem::path this_program()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    return std::filesystem::path(std::wstring(path, length));
}

const char* text_line_end() { return "\r\n"; }

} // namespace testing_support
