/*
 * Shapes a run of UTF-8 text into positioned glyphs. shape_run looks for the run at 1 pt in a
 * cache and otherwise has shape_unit make it: the bytes are decoded, split into pieces of one
 * face, direction level and script, shaped piece by piece with HarfBuzz, put into visual order and
 * laid end to end. The size is applied last, to the caller's copy. Clusters are byte offsets into
 * the text all the way through, which is what ties a glyph back to its characters.
 */
#include "simhost/fonts/system/run_shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "simhost/fonts/system/font_lookup.h"

namespace simhost::fonts {

namespace {

// A stretch of text that HarfBuzz can shape in one call. shape_piece fills the glyphs, measured
// per em from the piece's own left edge.
struct Piece {
    const FontFace* face;
    int level;          // bidirectional embedding level: odd reads right to left
    hb_script_t script;
    std::size_t first, end; // characters [first, end)
    std::vector<ShapedGlyph> glyphs;
};

// Characters that itemize keeps on the face of the text before them, so that a letter and its
// accent are shaped together in one font. The last test adds the variation selectors.
bool is_mark_or_control(char32_t c)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        return true;
    default:
        return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
    }
}

// The face that draws a character the request's face lacks, kept per
// request and character.
const FontFace* fallback_face(const FontRequest& request, const FontFace& primary, char32_t c)
{
    static std::mutex lock;
    static auto& known = *new std::map<std::pair<std::string, char32_t>, const FontFace*>; // for the process
    // The size is left out because the choice of face does not depend on it.
    const std::string key = request.families + '\n' + std::to_string(request.weight) + '\n' +
                            std::to_string(static_cast<int>(request.style)) + '\n' + std::to_string(request.stretch);
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = known.find({key, c});
        if (found != known.end()) return found->second;
    }
    const FontMatch match = find_fallback(request, c);
    const FontFace* face = &load_face(match.file, match.index, match.family);
    // When the face found lacks the character too, the primary face is stored as the answer, so
    // the search is not repeated.
    if (!face->has_glyph(c)) face = &primary;
    std::lock_guard<std::mutex> guard(lock);
    // If another thread stored the pair in the meantime, emplace leaves that entry alone.
    known.emplace(std::make_pair(key, c), face);
    return face;
}

// Gives one level per character, even for left to right and odd for right to left.
std::vector<int> bidi_levels(const std::vector<DecodedCharacter>& text)
{
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<int> levels(text.size(), 0);
    bool any_rtl = false;
    std::vector<FriBidiChar> chars(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) chars[i] = text[i].code;
    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    // Arabic digits are tested by name because they raise the level by themselves, to 2 in
    // left-to-right text.
    for (FriBidiCharType t : types) any_rtl = any_rtl || FRIBIDI_IS_RTL(t) || t == FRIBIDI_TYPE_AN;
    if (!any_rtl) return levels; // the common case: all left to right
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    std::vector<FriBidiLevel> embedding(text.size());
    // CSS sets text left to right unless its direction says otherwise.
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    // Zero means that fribidi failed; the text is then treated as all left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, embedding.data()) == 0)
        return levels;
    for (std::size_t i = 0; i < text.size(); ++i) levels[i] = embedding[i];
    return levels;
}

hb_script_t script_of(char32_t c) { return hb_unicode_script(hb_unicode_funcs_get_default(), c); }

// Walks the text once, extending the last piece while face, level and script agree and opening a
// new one otherwise. Two Latin letters, a space and two Hebrew letters, all in the primary face,
// give [0,3) at level 0 and [3,5) at level 1.
std::vector<Piece> itemize(const FontRequest& request, const FontFace& primary,
                           const std::vector<DecodedCharacter>& text)
{
    const std::vector<int> levels = bidi_levels(text);
    std::vector<Piece> pieces;
    hb_script_t script = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i].code;
        const bool joins = is_mark_or_control(c);
        const FontFace* face = &primary;
        // A mark takes the previous piece's face without a check that the face has it. A mark that
        // opens the text, and a space anywhere, stay on the primary face.
        if (joins && !pieces.empty()) face = pieces.back().face;
        else if (!primary.has_glyph(c) && c != ' ' && !joins) face = fallback_face(request, primary, c);
        hb_script_t own = script_of(c);
        // Neutral characters such as digits and punctuation leave the script as it was, so they go
        // on in the script before them.
        if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED && own != HB_SCRIPT_UNKNOWN) script = own;
        if (!pieces.empty() && pieces.back().face == face && pieces.back().level == levels[i] &&
            (pieces.back().script == script || own == HB_SCRIPT_COMMON || own == HB_SCRIPT_INHERITED)) {
            pieces.back().end = i + 1;
            continue;
        }
        // Neutral characters that open a piece take the script that follows.
        if (pieces.empty() && (own == HB_SCRIPT_COMMON || own == HB_SCRIPT_INHERITED)) {
            // Looks ahead to the first character with a script of its own. In "(да" the bracket
            // becomes Cyrillic, so the letters can join its piece; left as common, it would be
            // split from them.
            for (std::size_t k = i + 1; k < text.size(); ++k) {
                const hb_script_t next = script_of(text[k].code);
                if (next != HB_SCRIPT_COMMON && next != HB_SCRIPT_INHERITED && next != HB_SCRIPT_UNKNOWN) {
                    script = next;
                    break;
                }
            }
        }
        pieces.push_back({face, levels[i], script, i, i + 1, {}});
    }
    return pieces;
}

void shape_piece(Piece& piece, const std::vector<DecodedCharacter>& text)
{
    hb_buffer_t* buffer = hb_buffer_create();
    // The byte offset serves as the cluster value, which HarfBuzz carries over to the glyphs.
    for (std::size_t i = piece.first; i < piece.end; ++i) hb_buffer_add(buffer, text[i].code, text[i].offset);
    // hb_buffer_add does not set the content type itself, and hb_shape needs to know that the
    // buffer holds characters.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // For right-to-left text HarfBuzz returns the glyphs in visual order, so the pen below moves
    // rightward in both cases.
    hb_buffer_set_direction(buffer, piece.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // A piece still marked common, such as a run of digits alone, is shaped as Latin.
    hb_buffer_set_script(buffer, piece.script == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : piece.script);
    hb_buffer_set_language(buffer, hb_language_get_default());
    hb_shape(piece.face->hb_font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    const double em = piece.face->units_per_em;
    double pen = 0;
    piece.glyphs.reserve(count);
    for (unsigned g = 0; g < count; ++g) {
        ShapedGlyph glyph;
        glyph.face = piece.face;
        glyph.glyph = info[g].codepoint;
        glyph.cluster = info[g].cluster;
        // An offset shifts this glyph only, while the pen moves by advances. With an em of 1000, a
        // first advance of 600 and an offset of -20 put the second glyph at 0.58.
        glyph.x = (pen + position[g].x_offset) / em;
        glyph.y = position[g].y_offset / em;
        glyph.advance = position[g].x_advance / em;
        pen += position[g].x_advance;
        piece.glyphs.push_back(glyph);
    }
    // The info and position arrays belong to the buffer, so it is released only after the loop.
    hb_buffer_destroy(buffer);
}

// Reverses every stretch of pieces at a level or higher, from the highest
// level down to the lowest odd one (rule L2 of the bidirectional algorithm).
void order_visually(std::vector<Piece>& pieces)
{
    // With no odd level, lowest_odd stays at 1000, above real levels, and nothing is reversed.
    int highest = 0, lowest_odd = 1000;
    for (const Piece& p : pieces) {
        highest = std::max(highest, p.level);
        if (p.level % 2) lowest_odd = std::min(lowest_odd, p.level);
    }
    // Pieces A, B, C, D at levels 0, 1, 2, 1: level 2 reverses C alone, then level 1 reverses B,
    // C, D, which gives A, D, C, B.
    for (int level = highest; level >= lowest_odd && level > 0; --level) {
        for (std::size_t i = 0; i < pieces.size();) {
            if (pieces[i].level < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < pieces.size() && pieces[end].level >= level) ++end;
            std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
}

// The run at 1 pt.
ShapedRun shape_unit(const FontRequest& request, std::string_view characters)
{
    const FontFace& primary = face_for(request);
    const std::vector<DecodedCharacter> text = decode_utf8(characters);
    std::vector<Piece> pieces = itemize(request, primary, text);
    for (Piece& piece : pieces) shape_piece(piece, text);
    order_visually(pieces);

    ShapedRun run;
    // Starting from the primary face gives even an empty run its height; fallback faces can only
    // enlarge it. Descent is negative below the baseline, hence the minimum.
    run.ascent = primary.ascent;
    run.descent = primary.descent;
    double pen = 0;
    for (Piece& piece : pieces) {
        run.ascent = std::max(run.ascent, piece.face->ascent);
        run.descent = std::min(run.descent, piece.face->descent);
        double width = 0;
        for (ShapedGlyph& glyph : piece.glyphs) {
            // Moves the glyph from its piece's origin to the run's: 0.3 in a piece that follows
            // 1.2 of width becomes 1.5.
            glyph.x += pen;
            width += glyph.advance;
            run.glyphs.push_back(glyph);
        }
        pen += width;
    }
    run.advance = pen;

    // Each cluster ends where the next one in the text starts.
    std::vector<std::uint32_t> starts;
    starts.reserve(run.glyphs.size());
    for (const ShapedGlyph& glyph : run.glyphs) starts.push_back(glyph.cluster);
    // Right-to-left pieces put clusters out of text order, and one cluster can have several
    // glyphs, so the starts are sorted and made unique. For "fix" with an fi ligature they are 0
    // and 2: the ligature covers bytes 0 to 2, and x ends at the text's size, 3.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<bool> seen(starts.size(), false);
    for (ShapedGlyph& glyph : run.glyphs) {
        const auto at = std::lower_bound(starts.begin(), starts.end(), glyph.cluster);
        const auto index = static_cast<std::size_t>(at - starts.begin());
        glyph.cluster_end = index + 1 < starts.size() ? starts[index + 1] : static_cast<std::uint32_t>(characters.size());
        // Marks the leftmost glyph of each cluster, as the glyphs are already in visual order.
        glyph.first_of_cluster = !seen[index];
        seen[index] = true;
    }
    return run;
}

// Zero bytes divide the fields, and the text comes last, so its own content cannot run into
// another field. The size is absent because cached runs are at 1 pt.
std::string cache_key(const FontRequest& request, std::string_view characters)
{
    std::string key = request.families;
    key += '\0';
    key += std::to_string(request.weight) + ' ' + std::to_string(static_cast<int>(request.style)) + ' ' +
           std::to_string(request.stretch);
    key += '\0';
    key += characters;
    return key;
}

} // namespace

// Decoding does not fail: a byte that starts no valid sequence becomes a character with the byte's
// value, and reading resumes at the next byte. Each character keeps the offset of its first byte.
std::vector<DecodedCharacter> decode_utf8(std::string_view bytes)
{
    std::vector<DecodedCharacter> out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The lead byte tells the length; 0 stands for a stray continuation byte or a value that
        // cannot lead.
        const int n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        char32_t code = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = n > 0 && i + static_cast<std::size_t>(n) <= bytes.size();
        for (int k = 1; ok && k < n; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            ok = (cc & 0xC0) == 0x80;
            // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            code = (code << 6) | (cc & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past the end of Unicode. C0 AF would give
        // 0x2F, below 0x80, so it is read as the two characters 0xC0 and 0xAF.
        if (ok && ((n == 2 && code < 0x80) || (n == 3 && code < 0x800) || (n == 4 && code < 0x10000) ||
                   (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF))
            ok = false;
        const auto offset = static_cast<std::uint32_t>(i);
        if (ok) {
            out.push_back({code, offset});
            i += static_cast<std::size_t>(n);
        } else {
            out.push_back({c, offset});
            ++i;
        }
    }
    return out;
}

ShapedRun shape_run(const FontRequest& font, std::string_view characters, double size)
{
    static std::mutex lock;
    static auto& cache = *new std::unordered_map<std::string, ShapedRun>; // for the process
    const std::string key = cache_key(font, characters);
    ShapedRun run;
    bool cached = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = cache.find(key);
        if (found != cache.end()) {
            // A copy, so the scaling below leaves the cached run at 1 pt, and clearing the cache
            // does not touch runs already handed out.
            run = found->second;
            cached = true;
        }
    }
    if (!cached) {
        // Shaped without the lock, so other threads can go on. Two may shape the same text;
        // emplace keeps the first result and each returns its own.
        run = shape_unit(font, characters);
        std::lock_guard<std::mutex> guard(lock);
        // A bound on what a document of many distinct texts keeps.
        if (cache.size() > 200000) cache.clear();
        cache.emplace(key, run);
    }
    // Only lengths are scaled, an advance of 0.6 at size 12 becoming 7.2; cluster offsets count
    // bytes and stay.
    for (ShapedGlyph& glyph : run.glyphs) {
        glyph.x *= size;
        glyph.y *= size;
        glyph.advance *= size;
    }
    run.advance *= size;
    run.ascent *= size;
    run.descent *= size;
    return run;
}

} // namespace simhost::fonts
