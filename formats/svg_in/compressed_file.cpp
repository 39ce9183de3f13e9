/*
 * Recognizes gzip data and uncompresses it in memory up to a size limit, throwing FormatError with
 * the source name in the message when it cannot.
 */
#include "formats/svg_in/compressed_file.h"

#include <algorithm>
#include <memory>

#include <libdeflate.h>

#include "formats/format_error.h"

namespace formats::svg {

bool is_gzip(std::string_view bytes)
{
    // The casts matter where char is signed: 0x8b would be negative there and never match.
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

// Uncompresses every gzip member in turn and joins their output, since a gzip file may hold
// several. The result never grows past limit, and empty input gives an empty string.
std::string gunzip(std::string_view bytes, const std::string& source, std::size_t limit)
{
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!decompressor) throw FormatError(source + ": not enough memory to uncompress the file");
    std::string out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::string_view member = bytes.substr(at);
        if (!is_gzip(member)) throw FormatError(source + ": a compressed file with something after its end");
        // Most SVG compresses 3 to 10 times; the room doubles until it fits.
        std::size_t room = std::min(limit - std::min(limit, out.size()), std::max<std::size_t>(member.size() * 8, 1 << 16));
        for (;;) {
            // Output of earlier members ends here. A failed try is cut back to this point and the
            // member is uncompressed again from its start with more room.
            const std::size_t before = out.size();
            out.resize(before + room);
            std::size_t used = 0, made = 0;
            const auto result = libdeflate_gzip_decompress_ex(decompressor.get(), member.data(), member.size(),
                                                              out.data() + before, room, &used, &made);
            if (result == LIBDEFLATE_SUCCESS) {
                out.resize(before + made);
                // used is the compressed length of this member, so the next one starts right
                // behind it.
                at += used;
                break;
            }
            out.resize(before);
            if (result != LIBDEFLATE_INSUFFICIENT_SPACE)
                throw FormatError(source + ": a compressed file (.svgz) that is damaged or cut short");
            // The try already had all the room the limit allows, so doubling again would not help.
            if (before + room >= limit)
                throw FormatError(source + ": the compressed file uncompresses to more than " +
                                  std::to_string(limit / (1024 * 1024)) + " MB");
            room = std::min(limit - before, room * 2);
        }
    }
    return out;
}

} // namespace formats::svg
