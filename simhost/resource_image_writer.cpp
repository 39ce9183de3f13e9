/*
 * Builds a .res image in memory by appending little-endian fields to one growing byte vector. For
 * each resource, entry() writes a header, patches in its size once the variable-length keys are
 * down, then appends the data. Padding counts from the start of the image, which works because
 * every entry ends on a 4-byte boundary and so the next one begins on one.
 */
#include "simhost/resource_image_writer.h"

namespace simhost {

namespace {

class Writer {
public:
    void u16(uint16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    // Overwrites four bytes already written; it does not grow the vector.
    void u32_at(std::size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void key(const ResourceKey& k)
    {
        // 0xFFFF marks an ordinal, which lets a reader tell it from the first unit of a text.
        if (const auto* ordinal = std::get_if<uint16_t>(&k)) {
            u16(0xFFFF);
            u16(*ordinal);
            return;
        }
        const auto units = utf8_to_utf16(std::get<std::string>(k));
        bytes.insert(bytes.end(), units.begin(), units.end());
        u16(0);
    }
    void align4()
    {
        while (bytes.size() % 4) bytes.push_back(0);
    }
    std::vector<uint8_t> bytes;
};

void entry(Writer& w, const ResourceKey& type, const ResourceKey& name, uint16_t language, uint16_t flags,
           std::span<const uint8_t> data)
{
    const std::size_t start = w.bytes.size();
    w.u32(static_cast<uint32_t>(data.size()));
    w.u32(0); // header size, known once the names are written
    w.key(type);
    w.key(name);
    w.align4();
    w.u32(0);     // data version
    w.u16(flags); // memory flags
    w.u16(language);
    w.u32(0); // version
    w.u32(0); // characteristics
    // The size runs from the entry's start to its data, both size fields included. With two
    // ordinal keys it is 8 + 4 + 4 + 16 = 32.
    w.u32_at(start + 4, static_cast<uint32_t>(w.bytes.size() - start));
    w.bytes.insert(w.bytes.end(), data.begin(), data.end());
    w.align4();
}

} // namespace

std::vector<uint8_t> utf8_to_utf16(std::string_view text)
{
    std::vector<uint8_t> out;
    auto unit = [&](uint32_t u) {
        out.push_back(static_cast<uint8_t>(u));
        out.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<uint8_t>(text[i]);
        // The lead byte gives the sequence length. For C3 A9 it is 2: the lead leaves 0x03, and
        // shifting in 0x29 gives 0xE9.
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
        i += length;
        if (c >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, which
            // splits into 0xD83D and 0xDE00.
            c -= 0x10000;
            unit(0xD800 + (c >> 10));
            unit(0xDC00 + (c & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

std::vector<uint8_t> write_resource_image(std::span<const ResourceEntry> entries)
{
    Writer w;
    entry(w, uint16_t{0}, uint16_t{0}, 0, 0, {});
    for (const auto& e : entries) entry(w, e.type, e.name, e.language, 0x1030, e.data);
    // A member of a local is not moved implicitly, so without std::move the whole image would be
    // copied.
    return std::move(w.bytes);
}

} // namespace simhost
