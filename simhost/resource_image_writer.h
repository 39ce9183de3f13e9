// Writing resources into the binary .res form that the resource compiler
// writes, so that resources the system hands over one by one (the Windows
// resource API) are read by the same Resources::parse as the compiler's own
// output.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "simhost/resources.h"

namespace simhost {

struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    uint16_t language = 1033;
    std::vector<uint8_t> data;
};

// The .res image: the empty leading entry, then every entry in order.
std::vector<uint8_t> write_resource_image(std::span<const ResourceEntry> entries);

// UTF-16 little-endian code units of a UTF-8 text.
std::vector<uint8_t> utf8_to_utf16(std::string_view text);

} // namespace simhost
