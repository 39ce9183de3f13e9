// Where the command finds the plug-in and keeps the preferences.
#pragma once

#include <filesystem>
#include <optional>

namespace tessarion_cli {

// TESSARION_PLUGIN when set, else Tessarion.so beside the running command (the
// build folder), else in the installed plug-in folder reached from the
// command's own (PREFIX/lib/tessarion/ from PREFIX/bin/).  Throws naming both
// places when it is in neither.
std::filesystem::path plugin_file();
// $XDG_CONFIG_HOME/tessarion/preferences, else ~/.config/tessarion/preferences;
// the folder is made when missing.
std::filesystem::path preferences_file(const std::optional<std::filesystem::path>& chosen);

} // namespace tessarion_cli
