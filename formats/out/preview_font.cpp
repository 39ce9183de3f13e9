/*
 * Loads one fixed font file through FreeType, wraps it as a cairo font face that closes the
 * FreeType face when it goes, and puts it on a context with hinting off.
 */
#include "formats/out/preview_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace formats {

namespace {

FT_Library open_library()
{
    FT_Library library = nullptr;
    return FT_Init_FreeType(&library) == 0 ? library : nullptr;
}

} // namespace

PreviewFont::PreviewFont()
{
    static const FT_Library library = open_library();
    const char* file = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file, 0, &face) != 0) return;
    font_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo tells user data apart by the key's address, not by its contents, so the key is static
    // and outlives the face it is attached to.
    static const cairo_user_data_key_t owned_face{};
    const auto close = [](void* owned) { FT_Done_Face(static_cast<FT_Face>(owned)); };
    // Until this call succeeds cairo does not own the FreeType face, so on failure both are let go
    // by hand. Null in font_ then makes use() select the face by name.
    if (cairo_font_face_set_user_data(font_, &owned_face, face, close) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(font_);
        FT_Done_Face(face);
        font_ = nullptr;
    }
}

PreviewFont::~PreviewFont()
{
    if (font_) cairo_font_face_destroy(font_);
}

void PreviewFont::use(cairo_t* cr) const
{
    // The advances as the font has them, not rounded to whole pixels: a
    // line of small text keeps the length it has on the plate.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    if (font_) cairo_set_font_face(cr, font_);
    else cairo_select_font_face(cr, "Nimbus Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

} // namespace formats
