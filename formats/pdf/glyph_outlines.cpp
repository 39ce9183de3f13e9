/*
 * Turns glyphs whose face is not embeddable into PDF path operators. append_glyph_outlines() sets
 * up a GlyphPen for such a glyph and has HarfBuzz walk its outline; the draw callbacks get the pen
 * back through their data pointer and append transformed points followed by m, l, c or h. No
 * painting operator is written, so painting the path is left to the caller.
 */
#include "formats/pdf/glyph_outlines.h"

#include <cmath>
#include <numbers>

#include "formats/pdf/pdf_syntax.h"

namespace formats::pdf {

namespace {

// Font units of one glyph onto text space: scaled to the size, turned,
// moved to the glyph's origin.
struct GlyphPen {
    std::string& out;
    double scale, c, s, x, y;
    double last_x = 0, last_y = 0;

    // Scales, then turns counterclockwise, then moves. With scale 0.01, a quarter turn (c 0, s 1)
    // and origin (10, 20), the font point (500, 0) gives h 5 and v 0 and lands at (10, 25).
    void point(float fx, float fy)
    {
        const double h = fx * scale, v = fy * scale;
        append_number(out, x + h * c - v * s);
        out += ' ';
        append_number(out, y + h * s + v * c);
        out += ' ';
    }
};

GlyphPen& pen(void* data) { return *static_cast<GlyphPen*>(data); }

hb_draw_funcs_t* pdf_draw_funcs()
{
    // Built once on first use and shared by later calls.
    static hb_draw_funcs_t* funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) {
                pen(d).point(x, y);
                pen(d).out += "m\n";
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) {
                pen(d).point(x, y);
                pen(d).out += "l\n";
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t* st, float cx, float cy, float x, float y, void*) {
                // The quadratic as the cubic with the same curve.
                const float x0 = st->current_x, y0 = st->current_y;
                // PDF has no quadratic operator. Each cubic control point lies two thirds of the
                // way from an end point to the quadratic's: ends 0 and 90 with control 30 give 20
                // and 50.
                pen(d).point(x0 + 2.0f / 3 * (cx - x0), y0 + 2.0f / 3 * (cy - y0));
                pen(d).point(x + 2.0f / 3 * (cx - x), y + 2.0f / 3 * (cy - y));
                pen(d).point(x, y);
                pen(d).out += "c\n";
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x,
                  float y, void*) {
                pen(d).point(c1x, c1y);
                pen(d).point(c2x, c2y);
                pen(d).point(x, y);
                pen(d).out += "c\n";
            },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            f, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, void*) { pen(d).out += "h\n"; }, nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

} // namespace

bool append_glyph_outlines(std::string& content, const PlateGlyphRun& run)
{
    bool any = false;
    for (const PlateGlyph& glyph : run.glyphs) {
        if (glyph.face->embeddable()) continue;
        const double a = glyph.rotate * std::numbers::pi / 180;
        GlyphPen p{content, run.run->size / glyph.face->units_per_em, std::cos(a), std::sin(a), glyph.x, glyph.y};
        hb_font_get_glyph_shape(glyph.face->hb_font, glyph.glyph, pdf_draw_funcs(), &p);
        any = true;
    }
    return any;
}

} // namespace formats::pdf
