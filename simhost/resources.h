// The plug-in's compiled resources, read from the binary .res form that the
// resource compiler writes: entries of a type and a name (each a 16-bit
// ordinal or a text), 32-bit aligned.  String tables come in blocks of 16
// strings of UTF-16 characters; dialog templates and bitmaps as Windows
// writes them.  The same bytes are read on every platform.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace simhost {

struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A resource type or name: a 16-bit ordinal or a text.
using ResourceKey = std::variant<uint16_t, std::string>;

inline constexpr uint16_t kBitmapResource = 2;
inline constexpr uint16_t kDialogResource = 5;
inline constexpr uint16_t kStringResource = 6;

class Resources {
public:
    Resources() = default;
    // Throws ResourceError when the bytes are not a well-formed .res image.
    static Resources parse(std::span<const uint8_t> image);

    // The data of a resource, or nothing.
    std::optional<std::span<const uint8_t>> find(const ResourceKey& type, const ResourceKey& name) const;
    // String resource id, in UTF-8; nothing when it is not there.
    std::optional<std::string> string(uint16_t id) const;
    std::size_t size() const { return entries_.size(); }
    // The type and name of every resource, in key order.
    std::vector<std::pair<ResourceKey, ResourceKey>> keys() const;

private:
    std::vector<uint8_t> image_;
    std::map<std::pair<ResourceKey, ResourceKey>, std::pair<std::size_t, std::size_t>> entries_; // offset, size
};

// The UTF-8 form of UTF-16 little-endian code units.
std::string utf16_to_utf8(std::span<const uint8_t> bytes);

} // namespace simhost
