/*
 * Reads the runs and the matrix of a text object, and fits UTF-8 strings to two output encodings.
 * Both converters take a sequence's length from its lead byte but treat bad input differently:
 * win_ansi writes '?' for what it cannot read or map, while xml_safe_utf8 keeps the byte as a
 * Latin-1 character. The functions share no state.
 */
#include "formats/out/text_access.h"

#include "simhost/document/text_data.h"
#include "simhost/utf8.h"

namespace formats {

TextView text_view(const simhost::Art& text)
{
    TextView view;
    const simhost::TextData* data = simhost::live_text(text);
    // Art without live text is no error: the view has no runs and the identity matrix.
    if (!data) return view;
    view.matrix = data->placement;
    for (const auto& run : data->runs) {
        if (run.characters.empty()) continue;
        view.runs.push_back({run.characters, run.font_size, run.paint, run.font});
    }
    return view;
}

std::string win_ansi(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0;
        int n = 0;
        // The lead byte gives the length and the top bits, and each later byte adds six more: E2
        // 82 AC starts as 2, becomes 0x82, then 0x20AC, which the table below turns into the
        // single byte 0x80.
        if (c < 0x80) { code = c; n = 1; }
        else if ((c & 0xE0) == 0xC0) { code = c & 0x1F; n = 2; }
        else if ((c & 0xF0) == 0xE0) { code = c & 0x0F; n = 3; }
        else if ((c & 0xF8) == 0xF0) { code = c & 0x07; n = 4; }
        else { out += '?'; ++i; continue; }
        // Text cut off inside its last character gives one '?' and ends here, before the loop
        // below could read past the string.
        if (i + static_cast<std::size_t>(n) > utf8.size()) { out += '?'; break; }
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (cc & 0x3F);
        }
        i += static_cast<std::size_t>(n);
        if (!ok) { out += '?'; continue; }
        // WinAnsi is Latin-1 but for 0x80..0x9F, where it keeps a few
        // typographic characters.
        static constexpr struct { char32_t code; unsigned char byte; } extra[] = {
            {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
            {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
            {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
            {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
            {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
        // These code points equal their WinAnsi byte: C3 A9 decodes to 0xE9 and goes out as E9.
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        char mapped = '?';
        for (const auto& e : extra)
            if (e.code == code) mapped = static_cast<char>(e.byte);
        out += mapped;
    }
    return out;
}

std::string xml_safe_utf8(const std::string& bytes)
{
    // Most text is plain ASCII (path data is): nothing to look at twice.
    bool plain = true;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (u < 0x20 && u != '\t' && u != '\n' && u != '\r')) {
            plain = false;
            break;
        }
    }
    if (plain) return bytes;
    std::string out;
    auto put = [&out](char32_t code) {
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') return;
        simhost::append_utf8(out, code);
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        char32_t code = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // The length is checked first, so the loop below stays inside the string. A byte that can
        // start no sequence has n at 0 and fails here too.
        bool ok = n > 0 && i + static_cast<std::size_t>(n) <= bytes.size();
        for (int k = 1; ok && k < n; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            ok = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and the non-characters XML refuses.
        if (ok && ((n == 2 && code < 0x80) || (n == 3 && code < 0x800) || (n == 4 && code < 0x10000) ||
                   (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF))
            ok = false;
        if (ok) {
            put(code);
            i += static_cast<std::size_t>(n);
        } else {
            // Only this byte is consumed, and the next is tried as a fresh start: in E9 41 the E9
            // becomes U+00E9, written as C3 A9, and the 41 is kept as A.
            put(c);
            ++i;
        }
    }
    return out;
}

} // namespace formats
