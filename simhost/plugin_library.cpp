/*
 * Loads a plug-in in two stages: its resources are read and its property list checked as plain
 * data, and only then is the library opened and the named entry point looked up. A failure at
 * either stage throws PluginLoadError. The resources and properties stay in the object across
 * unload and reload, so a reload looks up the same entry point name without reading them again.
 */
#include "simhost/plugin_library.h"

#include <cstring>

#include "host/property_list.h"
#include "simhost/platform/dynamic_library.h"
#include "simhost/platform/plugin_file_resources.h"

namespace simhost {

namespace {
// Checks no bounds: the caller must know that four bytes follow at. The bytes are widened to
// unsigned before shifting, so a high top byte cannot overflow; FF FF FF FF reads as -1.
int32_t le32(std::span<const uint8_t> d, std::size_t at)
{
    return static_cast<int32_t>(static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
                                (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24));
}
} // namespace

PropertyList parse_property_list(std::span<const uint8_t> d)
{
    if (d.size() < 8) throw PluginLoadError("property list too short");
    if (le32(d, 0) != kHostPropertyListVersion) throw PluginLoadError("unknown property list version");
    const int32_t count = le32(d, 4);
    PropertyList list;
    std::size_t at = 8;
    for (int32_t i = 0; i < count; ++i) {
        // Also catches an at that the padding of the last value carried past the end, so the
        // subtraction below cannot wrap.
        if (at + 16 > d.size()) throw PluginLoadError("property list ends inside a property");
        const std::string vendor(reinterpret_cast<const char*>(&d[at]), 4);
        const std::string key(reinterpret_cast<const char*>(&d[at + 4]), 4);
        const int32_t length = le32(d, at + 12);
        at += 16;
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        if (length < 0 || static_cast<std::size_t>(length) > d.size() - at)
            throw PluginLoadError("property " + key + " does not fit the list");
        auto value = d.subspan(at, static_cast<std::size_t>(length));
        // Properties of other vendors are stepped over. When a key repeats, the later value
        // replaces the earlier.
        if (vendor == kHostPropertyVendor) {
            if (key == kHostKindKey && length >= 4) list.kind.assign(reinterpret_cast<const char*>(value.data()), 4);
            if (key == kHostInterfaceVersionKey && length >= 4) list.interface_version = le32(value, 0);
            if (key == kHostEntryPointKey)
                list.entry_point.assign(reinterpret_cast<const char*>(value.data()),
                                        strnlen(reinterpret_cast<const char*>(value.data()), value.size()));
        }
        // Values are padded to four bytes: a length of 5 moves at by 8, a length of 8 by 8.
        at += (static_cast<std::size_t>(length) + 3) & ~std::size_t{3};
    }
    return list;
}

Resources read_plugin_resources(const std::filesystem::path& file)
{
    auto image = platform::read_plugin_file_resources(file);
    if (!image) throw PluginLoadError(file.string() + ": no resources in the plug-in's file");
    try {
        return Resources::parse(*image);
    } catch (const ResourceError& e) {
        // Rethrown as a load error, so that callers catch one type and the message names the file.
        throw PluginLoadError(file.string() + ": " + e.what());
    }
}

PluginLibrary::PluginLibrary(std::filesystem::path file) : file_(std::move(file))
{
    resources_ = read_plugin_resources(file_);
    auto pipl = resources_.find(std::string(kHostPropertyListType), uint16_t{kHostPropertyListId});
    if (!pipl) throw PluginLoadError(file_.string() + ": no property list");
    properties_ = parse_property_list(*pipl);
    if (properties_.kind != kHostKindPlugin)
        throw PluginLoadError(file_.string() + ": not a plug-in of this host (kind '" + properties_.kind + "')");
    if (properties_.interface_version != kHostInterfaceVersion)
        throw PluginLoadError(file_.string() + ": interface version " + std::to_string(properties_.interface_version) +
                              " is not supported");
    if (properties_.entry_point.empty()) throw PluginLoadError(file_.string() + ": no entry point named");
    // Last, because opening the library can run its initialisation code; a file that fails a check
    // above is never opened here.
    open();
}

PluginLibrary::~PluginLibrary() { unload(); }

void PluginLibrary::open()
{
    std::string error;
    handle_ = platform::open_library(file_, error);
    if (!handle_) throw PluginLoadError(file_.string() + ": cannot load the library: " + error);
    entry_ = reinterpret_cast<HostPluginMainProc>(platform::find_symbol(handle_, properties_.entry_point.c_str()));
    if (!entry_) {
        // When the constructor called open, its throw means the destructor will not run, so the
        // library is closed here.
        unload();
        throw PluginLoadError(file_.string() + ": no entry point " + properties_.entry_point);
    }
}

void PluginLibrary::unload()
{
    // Makes a repeated unload harmless, including the destructor's after an explicit one.
    if (!handle_) return;
    platform::close_library(handle_);
    handle_ = nullptr;
    entry_ = nullptr;
}

void PluginLibrary::reload()
{
    // Does nothing while the library is loaded. If open throws, the plug-in stays unloaded and
    // reload can be tried again.
    if (!handle_) open();
}

HostErr PluginLibrary::call(const char* caller, const char* selector, void* message)
{
    // Null after unload, so a call then answers an error instead of jumping into code that may
    // have left memory.
    if (!entry_) return kHostCantErr;
    return entry_(caller, selector, message);
}

} // namespace simhost
