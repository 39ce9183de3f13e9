// The compiled resources that a plug-in's file carries, as one .res image,
// whatever form the platform's library keeps them in.  The image is read by
// the platform-neutral Resources::parse.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace simhost::platform {

// Nothing when the file cannot be read or carries no resources.
std::optional<std::vector<uint8_t>> read_plugin_file_resources(const std::filesystem::path& file);

} // namespace simhost::platform
