/*
 * Finds a section of an ELF file by name and returns a copy of its bytes. The file is read whole,
 * its header gives the place of the section table, and one entry of that table leads to the names
 * the others are compared with. Both file classes are brought to the same 64-bit Section fields,
 * so the search itself is written once.
 */
#include "simhost/elf_section.h"

#include <cstring>
#include <fstream>

namespace simhost {

namespace {

// The size is subtracted from, not added to, so a huge offset cannot wrap round. In a 60-byte file
// a 4-byte field at 58 is refused, because only 2 bytes remain.
template <typename T> bool read_at(const std::vector<uint8_t>& file, uint64_t at, T& out)
{
    if (at > file.size() || sizeof(T) > file.size() - at) return false;
    std::memcpy(&out, file.data() + at, sizeof(T));
    return true;
}

// Section headers of 32- and 64-bit ELF, little-endian, as the fields we need.
struct Section {
    uint32_t name;
    uint64_t offset;
    uint64_t size;
};

bool section_header(const std::vector<uint8_t>& file, bool is64, uint64_t at, Section& s)
{
    if (is64) {
        uint32_t name;
        uint64_t offset, size;
        if (!read_at(file, at, name) || !read_at(file, at + 24, offset) || !read_at(file, at + 32, size)) return false;
        s = {name, offset, size};
    } else {
        uint32_t name, offset, size;
        if (!read_at(file, at, name) || !read_at(file, at + 16, offset) || !read_at(file, at + 20, size)) return false;
        s = {name, offset, size};
    }
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> read_elf_section(const std::filesystem::path& path, std::string_view wanted)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!in || error) return std::nullopt;
    // Read whole in one call: a byte at a time is slow in an unoptimised build.
    std::vector<uint8_t> file(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()))) return std::nullopt;
    // 52 bytes is the length of a 32-bit ELF header, so the class and byte order bytes can be
    // indexed directly from here on. A 64-bit header is longer, and read_at checks its later
    // fields.
    if (file.size() < 52 || std::memcmp(file.data(), "\x7f" "ELF", 4) != 0 || file[5] != 1) return std::nullopt;
    const bool is64 = file[4] == 2;
    uint64_t table = 0;
    uint16_t entry_size = 0, count = 0, names_index = 0;
    if (is64) {
        if (!read_at(file, 0x28, table) || !read_at(file, 0x3A, entry_size) || !read_at(file, 0x3C, count) ||
            !read_at(file, 0x3E, names_index))
            return std::nullopt;
    } else {
        uint32_t table32 = 0;
        if (!read_at(file, 0x20, table32) || !read_at(file, 0x2E, entry_size) || !read_at(file, 0x30, count) ||
            !read_at(file, 0x32, names_index))
            return std::nullopt;
        table = table32;
    }
    Section names{};
    // An empty table fails here too, since no index is below a count of 0.
    if (names_index >= count || !section_header(file, is64, table + uint64_t{names_index} * entry_size, names))
        return std::nullopt;
    for (uint16_t i = 0; i < count; ++i) {
        Section s{};
        // The index is widened before it is multiplied: two 16-bit values would be multiplied as
        // int, which 65535 * 65535 overflows.
        if (!section_header(file, is64, table + uint64_t{i} * entry_size, s)) return std::nullopt;
        const uint64_t name_at = names.offset + s.name;
        if (name_at >= file.size() || names.offset + names.size > file.size()) continue;
        const char* name = reinterpret_cast<const char*>(file.data() + name_at);
        const std::size_t room = static_cast<std::size_t>(names.offset + names.size - name_at);
        // Comparing lengths first keeps a longer name with the same beginning from matching.
        if (strnlen(name, room) == wanted.size() && std::memcmp(name, wanted.data(), wanted.size()) == 0) {
            if (s.offset > file.size() || s.size > file.size() - s.offset) return std::nullopt;
            // A section of size 0 gives an empty vector, which differs from the nullopt of a
            // failed search.
            return std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(s.offset),
                                        file.begin() + static_cast<std::ptrdiff_t>(s.offset + s.size));
        }
    }
    return std::nullopt;
}

} // namespace simhost
