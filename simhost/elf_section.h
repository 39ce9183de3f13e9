// Reading one named section of an ELF file: how the host finds the
// resources a Linux build of the plug-in carries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>
#include <string_view>

namespace simhost {

// The bytes of the section, or nothing when the file is not ELF or has no
// such section.
std::optional<std::vector<uint8_t>> read_elf_section(const std::filesystem::path& file, std::string_view name);

} // namespace simhost
