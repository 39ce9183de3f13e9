// A loaded plug-in: its library, its resources and its entry point.
//
// On loading the host reads the plug-in's resources from its file, checks
// the property list (kind SPEA, interface version 2), opens the library and
// finds the entry point the list names.  Unload and reload really close and
// reopen the library.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/host.h"
#include "simhost/resources.h"

namespace simhost {

struct PluginLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the property list says.
struct PropertyList {
    std::string kind;
    int32_t interface_version = 0;
    std::string entry_point;
};

// Reads a property list resource; throws PluginLoadError when malformed.
PropertyList parse_property_list(std::span<const uint8_t> data);

class PluginLibrary {
public:
    // Throws PluginLoadError with the reason when the plug-in cannot be loaded.
    explicit PluginLibrary(std::filesystem::path file);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // The reference the host hands to the plug-in in its messages.
    HostPluginRef ref() { return reinterpret_cast<HostPluginRef>(this); }
    static PluginLibrary* from_ref(HostPluginRef ref) { return reinterpret_cast<PluginLibrary*>(ref); }

    HostErr call(const char* caller, const char* selector, void* message);
    void unload();
    void reload();
    bool loaded() const { return handle_ != nullptr; }

    const Resources& resources() const { return resources_; }
    const PropertyList& properties() const { return properties_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void open();

    std::filesystem::path file_;
    Resources resources_;
    PropertyList properties_;
    void* handle_ = nullptr;
    HostPluginMainProc entry_ = nullptr;
};

// Reads the compiled resources the plug-in's file carries.
Resources read_plugin_resources(const std::filesystem::path& file);

} // namespace simhost
