#include "cli/plug_in_location.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tessarion_cli {

namespace {

constexpr const char* kPluginName = "Tessarion.so";

} // namespace

std::filesystem::path plugin_file()
{
    if (const char* set = std::getenv("TESSARION_PLUGIN"); set && *set) return set;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return kPluginName;
    // The build folder keeps the two side by side; an installed command
    // finds the plug-in where the install rule put it, from its own folder,
    // so that the installed tree can be moved as a whole.
    const auto beside = self.parent_path() / kPluginName;
    if (std::filesystem::exists(beside, error)) return beside;
    const auto installed = (self.parent_path() / TESSARION_PLUGIN_FROM_COMMAND / kPluginName).lexically_normal();
    if (std::filesystem::exists(installed, error)) return installed;
    throw std::runtime_error("no plug-in: neither " + beside.string() + " nor " + installed.string() +
                             " is there; TESSARION_PLUGIN may name it");
}

std::filesystem::path preferences_file(const std::optional<std::filesystem::path>& chosen)
{
    if (chosen) return *chosen;
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        folder = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".config";
    } else {
        throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME is set: name a preferences file with --prefs");
    }
    folder /= "tessarion";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error(folder.string() + ": cannot make the folder: " + error.message());
    return folder / "preferences";
}

} // namespace tessarion_cli
