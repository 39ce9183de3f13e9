/*
 * Reads a .res image into an index from type and name to the place of the data. parse() keeps its
 * own copy of the bytes and walks the entries, with Reader decoding the little-endian header
 * fields and keys and throwing when the bytes run out. find() then answers with views into that
 * copy, and string() walks a string block found the same way.
 */
#include "simhost/resources.h"

#include <cstring>

#include "simhost/utf8.h"

namespace simhost {

namespace {

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    uint16_t u16()
    {
        need(2);
        uint16_t v = static_cast<uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return v;
    }
    uint32_t u32()
    {
        need(4);
        uint32_t v = static_cast<uint32_t>(bytes_[at_]) | (static_cast<uint32_t>(bytes_[at_ + 1]) << 8) |
                     (static_cast<uint32_t>(bytes_[at_ + 2]) << 16) | (static_cast<uint32_t>(bytes_[at_ + 3]) << 24);
        at_ += 4;
        return v;
    }
    // An ordinal (0xFFFF then the number) or a zero-terminated UTF-16 text.
    ResourceKey key()
    {
        uint16_t first = u16();
        if (first == 0xFFFF) return u16();
        // The first unit is already consumed, so the text starts two bytes back. For "AB" at
        // offset 8, reading ends at 14 after the zero, and 14 - 2 - 8 leaves the 4 bytes of text.
        std::size_t start = at_ - 2;
        while (first != 0) first = u16();
        return utf16_to_utf8(bytes_.subspan(start, at_ - 2 - start));
    }
    void align4() { at_ = (at_ + 3) & ~std::size_t{3}; }
    std::size_t at() const { return at_; }

private:
    void need(std::size_t n) const
    {
        if (at_ + n > bytes_.size()) throw ResourceError("resource image ends inside an entry");
    }
    std::span<const uint8_t> bytes_;
    std::size_t at_;
};

} // namespace

std::string utf16_to_utf8(std::span<const uint8_t> bytes)
{
    std::string out;
    // A last odd byte is ignored, being no whole unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t c = static_cast<uint32_t>(bytes[i] | (bytes[i + 1] << 8));
        // A high surrogate joins with the low one after it: 0xD83D and 0xDE00 give 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. One without a partner goes on to append_utf8 as it stands.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            uint32_t low = static_cast<uint32_t>(bytes[i + 2] | (bytes[i + 3] << 8));
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        append_utf8(out, c);
    }
    return out;
}

Resources Resources::parse(std::span<const uint8_t> image)
{
    Resources result;
    result.image_.assign(image.begin(), image.end());
    std::span<const uint8_t> bytes(result.image_);
    std::size_t at = 0;
    // Fewer than 8 bytes at the end cannot hold the two sizes and are passed over.
    while (at + 8 <= bytes.size()) {
        Reader header(bytes, at);
        const uint32_t data_size = header.u32();
        const uint32_t header_size = header.u32();
        // The header is checked before the data, so the subtraction in the last test cannot wrap
        // below zero.
        if (header_size < 16 || at + header_size > bytes.size() || data_size > bytes.size() - at - header_size)
            throw ResourceError("resource entry does not fit the image");
        ResourceKey type = header.key();
        ResourceKey name = header.key();
        const std::size_t data_at = at + header_size;
        // The image starts with an empty entry of type 0; it names nothing.
        if (!(data_size == 0 && type == ResourceKey{uint16_t{0}}))
            result.entries_[{type, name}] = {data_at, data_size};
        // Entries start on 4-byte boundaries: 5 bytes of data at offset 32 end at 37, and the next
        // entry is at 40.
        at = (data_at + data_size + 3) & ~std::size_t{3};
    }
    return result;
}

std::optional<std::span<const uint8_t>> Resources::find(const ResourceKey& type, const ResourceKey& name) const
{
    auto found = entries_.find({type, name});
    if (found == entries_.end()) return std::nullopt;
    // The view points into image_, so it must not outlive this object. Entries hold offsets rather
    // than pointers, which stay right when the object is copied.
    return std::span<const uint8_t>(image_).subspan(found->second.first, found->second.second);
}

std::vector<std::pair<ResourceKey, ResourceKey>> Resources::keys() const
{
    std::vector<std::pair<ResourceKey, ResourceKey>> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> Resources::string(uint16_t id) const
{
    // Blocks are numbered from 1 and hold 16 strings each: id 37 is in block 37 / 16 + 1 = 3, at
    // index 5.
    auto block = find(kStringResource, static_cast<uint16_t>(id / 16 + 1));
    if (!block) return std::nullopt;
    Reader reader(*block, 0);
    try {
        // Strings have no fixed size, only a length in units before each, so the earlier ones must
        // be stepped over to reach the one wanted.
        for (unsigned index = 0; index < 16; ++index) {
            const uint16_t length = reader.u16();
            const std::size_t start = reader.at();
            if (start + std::size_t{length} * 2 > block->size()) return std::nullopt;
            if (index == id % 16) {
                // A zero length marks an unused place in the block, so an empty string counts as
                // not there.
                if (length == 0) return std::nullopt;
                return utf16_to_utf8(block->subspan(start, std::size_t{length} * 2));
            }
            Reader skip(*block, start + std::size_t{length} * 2);
            reader = skip;
        }
    } catch (const ResourceError&) {
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace simhost
