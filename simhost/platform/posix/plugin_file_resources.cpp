// A Linux build of the plug-in carries the .res image in an ELF section of
// its own (see cmake/resource_section.S.in).
#include "simhost/platform/plugin_file_resources.h"

#include "simhost/elf_section.h"

namespace simhost::platform {

std::optional<std::vector<uint8_t>> read_plugin_file_resources(const std::filesystem::path& file)
{
    return read_elf_section(file, ".tessarion_res");
}

} // namespace simhost::platform
