/*
 * Turns a run of placed glyphs into outlines on a cairo path, leaving the fill or stroke to the
 * caller. Unturned neighbors that share a face go to cairo in one call, and each turned glyph goes
 * alone under its own matrix. Faces come from a map shared by all threads under a lock.
 */
#include "formats/out/glyph_faces.h"

#include <cairo-ft.h>

#include <map>
#include <mutex>
#include <numbers>
#include <vector>

namespace formats {

cairo_font_face_t* cairo_face(const simhost::fonts::FontFace& face)
{
    static std::mutex lock;
    static auto& faces = *new std::map<const simhost::fonts::FontFace*, cairo_font_face_t*>; // for the process
    std::lock_guard<std::mutex> guard(lock);
    // A new entry starts null, so this one lookup both finds a face and gives the slot to fill.
    cairo_font_face_t*& made = faces[&face];
    if (!made) made = cairo_ft_font_face_create_for_ft_face(face.ft, 0);
    return made;
}

void use_plate_glyphs(cairo_t* cr)
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void add_glyph_paths(cairo_t* cr, const PlateGlyphRun& run)
{
    use_plate_glyphs(cr);
    cairo_set_font_size(cr, run.run->size);
    std::vector<cairo_glyph_t> glyphs;
    for (std::size_t i = 0; i < run.glyphs.size();) {
        const PlateGlyph& first = run.glyphs[i];
        cairo_set_font_face(cr, cairo_face(*first.face));
        if (first.rotate != 0) {
            cairo_save(cr);
            cairo_translate(cr, first.x, -first.y);
            // The y flip reverses the turn: 90 degrees becomes -pi/2.
            cairo_rotate(cr, -first.rotate * std::numbers::pi / 180);
            cairo_glyph_t one{first.glyph, 0, 0};
            cairo_glyph_path(cr, &one, 1);
            cairo_restore(cr); // the path stays; only the matrix goes back
            ++i;
            continue;
        }
        glyphs.clear();
        // The first glyph always passes, so i advances.
        for (; i < run.glyphs.size() && run.glyphs[i].face == first.face && run.glyphs[i].rotate == 0; ++i)
            glyphs.push_back({run.glyphs[i].glyph, run.glyphs[i].x, -run.glyphs[i].y});
        cairo_glyph_path(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }
}

} // namespace formats
