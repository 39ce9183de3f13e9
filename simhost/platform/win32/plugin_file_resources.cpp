// A Windows plug-in keeps its resources in the DLL's resource directory.
// The host opens the file as data (no code of it runs), walks every type,
// name and language with the Windows resource API, and writes what it finds
// into one .res image.
#include "simhost/platform/plugin_file_resources.h"

#include <cwchar>

#include <windows.h>

#include "simhost/resource_image_writer.h"

namespace simhost::platform {

namespace {

ResourceKey key_of(LPCWSTR id)
{
    if (IS_INTRESOURCE(id)) return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(id));
    const auto* bytes = reinterpret_cast<const uint8_t*>(id);
    return utf16_to_utf8(std::span<const uint8_t>(bytes, std::wcslen(id) * sizeof(wchar_t)));
}

struct Walk {
    std::vector<ResourceEntry> entries;
    bool failed = false;
};

BOOL CALLBACK on_language(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param)
{
    auto& walk = *reinterpret_cast<Walk*>(param);
    HRSRC found = FindResourceExW(module, type, name, language);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    const DWORD size = found ? SizeofResource(module, found) : 0;
    if (!data && size) {
        walk.failed = true;
        return FALSE;
    }
    walk.entries.push_back({key_of(type), key_of(name), language, std::vector<uint8_t>(data, data + size)});
    return TRUE;
}

BOOL CALLBACK on_name(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param)
{
    EnumResourceLanguagesW(module, type, name, on_language, param);
    return !reinterpret_cast<Walk*>(param)->failed;
}

BOOL CALLBACK on_type(HMODULE module, LPWSTR type, LONG_PTR param)
{
    EnumResourceNamesW(module, type, on_name, param);
    return !reinterpret_cast<Walk*>(param)->failed;
}

} // namespace

std::optional<std::vector<uint8_t>> read_plugin_file_resources(const std::filesystem::path& file)
{
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return std::nullopt;
    Walk walk;
    EnumResourceTypesW(module, on_type, reinterpret_cast<LONG_PTR>(&walk));
    FreeLibrary(module);
    if (walk.failed || walk.entries.empty()) return std::nullopt;
    return write_resource_image(walk.entries);
}

} // namespace simhost::platform
