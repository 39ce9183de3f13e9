/*
 * Writes an image file's bytes as base64 behind a prefix chosen by its encoding: whole groups of
 * three bytes first, then the one or two left over.
 */
#include "formats/out/data_url.h"

namespace formats {

std::string data_url(const simhost::PlacedImage& image)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out = image.encoding == simhost::PlacedImage::Encoding::jpeg ? "data:image/jpeg;base64,"
                                                                              : "data:image/png;base64,";
    const std::string& in = image.bytes;
    out.reserve(out.size() + (in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for an input under two bytes.
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
    }
    // One byte left gives two characters and "==", two give three and "=": the single byte 77
    // gives indexes 19 and 16, so "TQ==".
    if (i < in.size()) {
        const bool two = i + 1 < in.size();
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                           (two ? static_cast<unsigned char>(in[i + 1]) << 8 : 0);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], two ? kAlphabet[(v >> 6) & 63] : '=', '='};
    }
    return out;
}

} // namespace formats
