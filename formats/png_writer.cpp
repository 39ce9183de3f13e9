#include "formats/png_writer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "formats/format_error.h"
#include "formats/out/image_surface.h"
#include "formats/out/ink.h"
#include "formats/out/plate_frame.h"
#include "formats/out/plate_walk.h"
#include "formats/out/text_access.h"
#include "formats/out/text_glyphs.h"
#include "formats/out/write_file.h"

namespace formats {

using simhost::Art;
using simhost::Document;

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// cairo's face for a font the host shapes with.  cairo finds a face again
// by its FreeType face's address, so each is made once and kept as long as
// the host keeps the font (for the process): a plate never meets a stale
// face at an address reused.
cairo_font_face_t* preview_face(const simhost::fonts::FontFace& face)
{
    static std::mutex lock;
    static std::map<const simhost::fonts::FontFace*, cairo_font_face_t*> faces;
    std::lock_guard<std::mutex> guard(lock);
    cairo_font_face_t*& made = faces[&face];
    if (!made) made = cairo_ft_font_face_create_for_ft_face(face.ft, 0);
    return made;
}

class PngRenderer : public PlateVisitor {
public:
    explicit PngRenderer(cairo_t* cr) : cr_(cr) {}

    // A clipping group clips what it holds to its clip's outline, inside a
    // saved state.
    void begin_group(const PlateGroup& group) override
    {
        if (!group.clip) return;
        cairo_save(cr_);
        outline(group.clip->outline);
        set_fill_rule(group.clip->even_odd);
        cairo_clip(cr_);
    }

    void end_group(const PlateGroup& group) override
    {
        if (group.clip) cairo_restore(cr_);
    }

    void path(const PlatePath& path) override
    {
        const PaintedStyle& paint = path.paint;
        outline(path.outline);
        set_fill_rule(paint.style.even_odd != 0);
        if (set_color(paint.fill)) cairo_fill_preserve(cr_);
        if (set_color(paint.stroke)) {
            set_stroke_style(paint.style.stroke);
            cairo_stroke_preserve(cr_);
        }
        cairo_new_path(cr_);
    }

    void text(const PlateText& text) override
    {
        cairo_save(cr_);
        const HostMatrix& m = text.matrix;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(cr_, &matrix);
        // Text space has v upward and glyphs are drawn y down: flip them.
        cairo_scale(cr_, 1, -1);
        std::vector<cairo_glyph_t> glyphs;
        for (const PlateGlyphRun& run : plate_glyphs(text)) {
            // Unpainted characters draw nothing; the next run stands after them.
            if (!set_color(run.run->paint.fill)) continue;
            cairo_set_font_size(cr_, run.run->size);
            for (std::size_t i = 0; i < run.glyphs.size();) {
                const PlateGlyph& first = run.glyphs[i];
                cairo_set_font_face(cr_, preview_face(*first.face));
                if (first.rotate != 0) {
                    // A turned glyph is drawn alone about its origin.
                    cairo_save(cr_);
                    cairo_translate(cr_, first.x, -first.y);
                    cairo_rotate(cr_, -first.rotate * 3.14159265358979323846 / 180);
                    cairo_glyph_t one{first.glyph, 0, 0};
                    cairo_show_glyphs(cr_, &one, 1);
                    cairo_restore(cr_);
                    ++i;
                    continue;
                }
                // One call for each stretch of glyphs in the same face.
                glyphs.clear();
                for (; i < run.glyphs.size() && run.glyphs[i].face == first.face && run.glyphs[i].rotate == 0; ++i)
                    glyphs.push_back({run.glyphs[i].glyph, run.glyphs[i].x, -run.glyphs[i].y});
                cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
            }
        }
        cairo_restore(cr_);
    }

    // The picture in the unit square the placed matrix maps: its rows top
    // first, so pixel (x, y) is at (x / width, 1 - y / height).
    void placed(const PlatePlaced& placed) override
    {
        if (!placed.image.image) return;
        const simhost::PlacedImage& image = *placed.image.image;
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(image_surface(image));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
        cairo_save(cr_);
        const HostMatrix& m = placed.image.matrix;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(cr_, &matrix);
        cairo_matrix_init(&matrix, 1.0 / image.width, 0, 0, -1.0 / image.height, 0, 1);
        cairo_transform(cr_, &matrix);
        cairo_set_source_surface(cr_, surface.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr_, 0, 0, image.width, image.height);
        cairo_fill(cr_);
        cairo_restore(cr_);
    }

private:
    // The outline as cairo's current path.
    void outline(const Outline& outline)
    {
        cairo_new_path(cr_);
        auto start = [&](HostPoint p) { cairo_move_to(cr_, p.h, p.v); };
        auto edge = [&](const HostPathSegment& a, const HostPathSegment& b) {
            cairo_curve_to(cr_, a.out.h, a.out.v, b.in.h, b.in.v, b.p.h, b.p.v);
        };
        auto close = [&] { cairo_close_path(cr_); };
        for (const Art& figure : outline) trace_figure(figure, start, edge, close);
    }

    void set_fill_rule(bool even_odd)
    {
        cairo_set_fill_rule(cr_, even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    }

    // Sets the source to the paint's screen color; false when it shows nothing.
    bool set_color(const Paint& paint)
    {
        if (!paint.shows()) return false;
        const Rgb rgb = rgb_of(paint.ink);
        cairo_set_source_rgb(cr_, rgb.r, rgb.g, rgb.b);
        return true;
    }

    void set_stroke_style(const HostStrokeStyle& stroke)
    {
        cairo_set_line_width(cr_, stroke.width);
        static const cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
        static const cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};
        cairo_set_line_cap(cr_, caps[std::clamp(stroke.cap, 0, 2)]);
        cairo_set_line_join(cr_, joins[std::clamp(stroke.join, 0, 2)]);
        cairo_set_miter_limit(cr_, std::max<double>(1, stroke.miter_limit));
        double dashes[kHostMaxDashes];
        const int n = std::clamp<int32_t>(stroke.dash.count, 0, kHostMaxDashes);
        for (int i = 0; i < n; ++i) dashes[i] = stroke.dash.array[i];
        cairo_set_dash(cr_, dashes, n, stroke.dash.offset);
    }

    cairo_t* cr_;
};

} // namespace

namespace {

cairo_status_t write_to_stream(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::ostream*>(closure);
    out->write(reinterpret_cast<const char*>(data), length);
    return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

void write_png(Document& document, const HostRect& frame, std::ostream& out, const PngOptions& options)
{
    const double w_pt = frame.right - frame.left, h_pt = frame.top - frame.bottom;
    // Art out past the range of the reals has no size to scale to pixels.
    if (!std::isfinite(w_pt) || !std::isfinite(h_pt))
        throw FormatError("cannot make a picture of the plate: its art lies beyond the range of numbers");
    double scale = options.pixels_per_point;
    if (std::max(w_pt, h_pt) * scale > options.longest_side) scale = options.longest_side / std::max(w_pt, h_pt);
    const int width = std::max(1, static_cast<int>(std::ceil(w_pt * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(h_pt * scale)));
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw FormatError("cannot make a picture of " + std::to_string(width) + " by " + std::to_string(height) +
                          " pixels");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    // Page points (v upward) onto pixels (y downward).
    cairo_scale(cr.get(), scale, -scale);
    cairo_translate(cr.get(), -frame.left, -frame.top);
    {
        PngRenderer renderer(cr.get());
        walk_plate(document, renderer, PlateScope::printing);
        cr.reset();
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), write_to_stream, &out) != CAIRO_STATUS_SUCCESS)
        throw FormatError("cannot write the PNG output");
}

void write_png_file(Document& document, const std::filesystem::path& file, const PngOptions& options)
{
    const HostRect frame = plate_frame(document);
    try {
        write_file(file, [&](std::ostream& out) { write_png(document, frame, out, options); });
    } catch (const FormatError& e) {
        const std::string what = e.what();
        // The file's own errors name it already.
        if (what.starts_with(file.string() + ":")) throw;
        throw FormatError(file.string() + ": " + what);
    }
}

} // namespace formats
