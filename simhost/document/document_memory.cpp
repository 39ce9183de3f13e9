#include "simhost/document/document_memory.h"

#include <cstdio>

#include "simhost/document/text_data.h"

namespace simhost {

std::size_t copy_bytes(const Art& art)
{
    // Segments a copy shares cost it nothing of its own.
    std::size_t bytes = kArtBytes + (art.segments.copy_shares() ? 0 : segment_bytes(art.segments.size()));
    // A copied text makes a handle for each run and one for its text path.
    if (art.text()) bytes += kArtBytes * (art.text()->runs.size() + 1);
    if (art.result()) bytes += copy_bytes(*art.result());
    for (const Art* child = art.first_child; child; child = child->next) bytes += copy_bytes(*child);
    return bytes;
}

std::string memory_text(std::size_t bytes)
{
    struct Unit {
        double size;
        const char* name;
    };
    static constexpr Unit units[] = {{1024.0 * 1024 * 1024, "GB"}, {1024.0 * 1024, "MB"}, {1024.0, "KB"}};
    for (const Unit& unit : units)
        if (static_cast<double>(bytes) >= unit.size) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3g %s", static_cast<double>(bytes) / unit.size, unit.name);
            return text;
        }
    return std::to_string(bytes) + " bytes";
}

} // namespace simhost
