/*
 * Opens font files with FreeType and HarfBuzz and keeps one face for each file and index. A
 * request enters at face_for, which asks fontconfig for a file and passes the answer to load_face;
 * that opens the file only when its table has no face yet. Both tables live until the process ends
 * and each has its own lock, so the addresses handed out stay valid.
 */
#include "simhost/fonts/system/font_face.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include FT_TRUETYPE_TABLES_H

#include "simhost/document/font_metrics.h"
#include "simhost/fonts/system/font_lookup.h"

namespace simhost::fonts {

namespace {

FT_Library library()
{
    static FT_Library ft = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw FontMetricsError("FreeType cannot be started");
        return made;
    }();
    return ft;
}

std::mutex& faces_lock() { static std::mutex m; return m; }

std::unique_ptr<FontFace> open_face(const std::string& file, int index, const std::string& family)
{
    auto face = std::make_unique<FontFace>();
    face->file = file;
    face->index = index;
    face->family = family;
    if (FT_New_Face(library(), file.c_str(), index, &face->ft) != 0)
        throw FontMetricsError("cannot load the font " + file + " (face " + std::to_string(index) + ")");
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) throw FontMetricsError("cannot read the font " + file);
    face->hb_face = hb_face_create(blob, static_cast<unsigned>(index));
    // The HarfBuzz face holds its own reference to the blob, so this gives up only the local one.
    hb_blob_destroy(blob);
    face->hb_font = hb_font_create(face->hb_face);
    face->units_per_em = hb_face_get_upem(face->hb_face);
    const int upem = static_cast<int>(face->units_per_em);
    // With the scale equal to the em, HarfBuzz answers in font units, which shape_piece divides by
    // units_per_em.
    hb_font_set_scale(face->hb_font, upem, upem);

    if (const char* name = FT_Get_Postscript_Name(face->ft)) face->postscript_name = name;
    // The typographic ascender and descender where the font gives them (what
    // CSS lays lines out with), else the horizontal header's.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->ft, FT_SFNT_OS2));
    double ascent = face->ft->ascender, descent = face->ft->descender;
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF && os2->sTypoAscender > 0) {
        ascent = os2->sTypoAscender;
        descent = os2->sTypoDescender;
    }
    const double em = face->ft->units_per_EM ? face->ft->units_per_EM : upem;
    // A pair that spans no height is ignored and the defaults 0.8 and -0.2 stay. With an em of
    // 1000, 750 and -250 become 0.75 and -0.25.
    if (ascent > descent) {
        face->ascent = ascent / em;
        face->descent = descent / em;
    }
    face->fs_type = FT_Get_FSType_Flags(face->ft);
    return face;
}

} // namespace

bool FontFace::embeddable() const
{
    // Bit 1 alone (0x0002) is restricted licence embedding: nothing may be
    // embedded.  Bit 9 (0x0200) allows bitmaps only, no outlines.
    if ((fs_type & 0x000F) == 0x0002) return false;
    if (fs_type & 0x0200) return false;
    return true;
}

bool FontFace::has_glyph(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    // Glyph 0 is .notdef, the missing-glyph box, so it does not count as having the character.
    return hb_font_get_nominal_glyph(hb_font, character, &glyph) && glyph != 0;
}

const FontFace& load_face(const std::string& file, int index, const std::string& family)
{
    // Kept for the process and never destroyed: faces are handed out by
    // address, and nothing may tear them down at exit under a late reader.
    static auto& faces = *new std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>>;
    // Held while the file is opened too: FreeType needs calls that open faces on one library
    // serialized.
    std::lock_guard<std::mutex> guard(faces_lock());
    auto& slot = faces[{file, index}];
    // When open_face throws, the slot stays null and the next call tries again.
    if (!slot) slot = open_face(file, index, family);
    return *slot;
}

const FontFace& face_for(const FontRequest& request)
{
    struct Entry {
        FontRequest request;
        const FontFace* face;
    };
    static auto& known = *new std::vector<Entry>;
    static std::mutex known_lock;
    {
        std::lock_guard<std::mutex> guard(known_lock);
        for (const Entry& entry : known)
            if (entry.request == request) return *entry.face;
    }
    const FontMatch match = find_font(request);
    const FontFace& face = load_face(match.file, match.index, match.family);
    std::lock_guard<std::mutex> guard(known_lock);
    // Two threads that both missed may each add the request; load_face gave them the same address,
    // so the entries agree.
    known.push_back({request, &face});
    return face;
}

} // namespace simhost::fonts
