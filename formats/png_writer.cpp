#include "formats/png_writer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "formats/format_error.h"
#include "formats/out/cairo_stroke.h"
#include "formats/out/glyph_faces.h"
#include "formats/out/image_surface.h"
#include "formats/out/ink.h"
#include "formats/out/mask_alpha.h"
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

class PngRenderer : public PlateVisitor {
public:
    // Both pointers are borrowed and must outlive the walk; managed may be null.
    PngRenderer(cairo_t* cr, const ColorManagement* managed) : cr_(cr), managed_(managed) {}

    // A mask is drawn on a picture of its own, in the same place, then
    // turned into the alpha it lets through.
    void begin_mask(const PlateMask&) override
    {
        // The current context is stacked before it is replaced, so a mask begun inside another
        // mask comes back to the right picture.
        outer_.push_back(cr_);
        cr_ = begin_mask_picture(cr_);
    }

    void end_mask(const PlateMask& mask) override
    {
        // The finished mask waits on masks_ until the end_group of its masked group uses and
        // destroys it, so it must be complete before that call.
        masks_.push_back(end_mask_picture(cr_, mask.luminance));
        cr_ = outer_.back();
        outer_.pop_back();
    }

    // A clipping group clips what it holds to its clip's outline, inside a
    // saved state; a masked group is drawn as a whole, then shown through
    // its mask.
    void begin_group(const PlateGroup& group) override
    {
        // The layers open from the outside in: mask, opacity, clip. end_group has to undo them in
        // exactly the reverse order, under the same conditions.
        if (group.masked) cairo_push_group(cr_);
        if (group.opacity < 1) cairo_push_group(cr_);
        if (!group.clip) return;
        cairo_save(cr_);
        outline(group.clip->outline);
        set_fill_rule(group.clip->even_odd);
        cairo_clip(cr_);
    }

    void end_group(const PlateGroup& group) override
    {
        // The clip's save was made inside the pushed groups, so it must be restored before they
        // are popped; cairo treats a pop with a save still open as an error.
        if (group.clip) cairo_restore(cr_);
        if (group.opacity < 1) show_group(group.opacity);
        if (!group.masked) return;
        cairo_pop_group_to_source(cr_);
        cairo_save(cr_);
        // The mask is laid pixel on pixel, so the page transform must be out of the way. The
        // popped group stays in place, since cairo fixed its position when it became the source.
        cairo_identity_matrix(cr_);
        cairo_mask_surface(cr_, masks_.back(), 0, 0);
        cairo_restore(cr_);
        cairo_surface_destroy(masks_.back());
        masks_.pop_back();
    }

    void path(const PlatePath& path) override
    {
        const PaintedStyle& paint = path.paint;
        // Fill and stroke are faded together as one picture. Faded one by one at 0.5, the inner
        // half of the stroke would let the fill show through it.
        if (path.opacity < 1) cairo_push_group(cr_);
        outline(path.outline);
        set_fill_rule(paint.style.even_odd != 0);
        // The path is kept after the fill because the stroke, painted over it, follows the same
        // outline.
        if (set_color(paint.fill)) cairo_fill_preserve(cr_);
        if (set_color(paint.stroke)) {
            set_stroke_style(paint.style.stroke);
            cairo_stroke_preserve(cr_);
        }
        cairo_new_path(cr_);
        if (path.opacity < 1) show_group(path.opacity);
    }

    void text(const PlateText& text) override
    {
        if (text.opacity < 1) cairo_push_group(cr_);
        cairo_save(cr_);
        const HostMatrix& m = text.matrix;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(cr_, &matrix);
        // Text space has v upward and glyphs are drawn y down: flip them.
        cairo_scale(cr_, 1, -1);
        // The glyphs filled as outlines, where the text places them: cairo
        // shows glyphs on a picture at whole pixels, a shift of small text
        // the plate does not have.
        for (const PlateGlyphRun& run : plate_glyphs(text)) {
            // Unpainted characters draw nothing; the next run stands after them.
            if (!set_color(run.run->paint.fill)) continue;
            cairo_new_path(cr_);
            add_glyph_paths(cr_, run);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
        }
        cairo_restore(cr_);
        if (text.opacity < 1) show_group(text.opacity);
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
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, placed.art.transparency().opacity);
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
        // All figures join one path, so the fill rule sees them together and an inner figure can
        // cut a hole in an outer one.
        for (const Art& figure : outline) trace_figure(figure, start, edge, close);
    }

    void set_fill_rule(bool even_odd)
    {
        cairo_set_fill_rule(cr_, even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    }

    // What was drawn since the group was pushed, shown at the opacity.
    void show_group(double opacity)
    {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, opacity);
    }

    // Sets the source to the paint's screen color or gradient at its
    // opacity; false when it shows nothing.
    bool set_color(const Paint& paint)
    {
        if (!paint.shows()) return false;
        if (paint.is_gradient()) return set_gradient(paint);
        const Rgb rgb = rgb_of(paint.ink, managed_);
        if (paint.opacity < 1) cairo_set_source_rgba(cr_, rgb.r, rgb.g, rgb.b, paint.opacity);
        else cairo_set_source_rgb(cr_, rgb.r, rgb.g, rgb.b);
        return true;
    }

    // Builds the pattern in gradient space and makes it the source. Returns false for a matrix
    // that cannot be inverted, and the caller then draws nothing with it.
    bool set_gradient(const Paint& paint)
    {
        const simhost::Gradient& gradient = *paint.gradient->gradient;
        const HostGradientComponents& g = paint.gradient->placement;
        const double angle = g.angle * M_PI / 180;
        cairo_pattern_t* pattern = nullptr;
        if (gradient.kind == kHostRadialGradient) {
            // The hilite length is a fraction of the radius. With length 100, hilite_length 0.5,
            // angle 0 and hilite_angle 90, the ramp starts at a point 50 above the origin and ends
            // on the circle of radius 100 around the origin.
            const double hilite = g.hilite_length * g.length, hangle = (g.angle + g.hilite_angle) * M_PI / 180;
            pattern = cairo_pattern_create_radial(g.origin.h + hilite * std::cos(hangle),
                                                  g.origin.v + hilite * std::sin(hangle), 0, g.origin.h, g.origin.v,
                                                  g.length);
        } else {
            // A length of 100 at 30 degrees ends about 86.6 across and 50 up from the origin.
            pattern = cairo_pattern_create_linear(g.origin.h, g.origin.v, g.origin.h + g.length * std::cos(angle),
                                                  g.origin.v + g.length * std::sin(angle));
        }
        for (std::size_t i = 0; i < gradient.stops.size(); ++i) {
            // stop_inks runs parallel to the gradient's stops and must hold an ink for each of
            // them.
            const Rgb rgb = rgb_of(paint.gradient->stop_inks[i], managed_);
            cairo_pattern_add_color_stop_rgba(pattern, gradient.stops[i].ramp, rgb.r, rgb.g, rgb.b,
                                              gradient.stops[i].opacity * paint.opacity);
        }
        // The spread's numeric value is the index here, so this order must match its enumeration.
        static const cairo_extend_t extends[] = {CAIRO_EXTEND_PAD, CAIRO_EXTEND_REFLECT, CAIRO_EXTEND_REPEAT};
        cairo_pattern_set_extend(pattern, extends[static_cast<int>(gradient.spread)]);
        // The pattern's matrix maps the page to gradient space.
        cairo_matrix_t to_gradient;
        // The placement's matrix goes from gradient space to the page, the opposite of what cairo
        // wants, hence the inversion.
        cairo_matrix_init(&to_gradient, g.matrix.a, g.matrix.b, g.matrix.c, g.matrix.d, g.matrix.tx, g.matrix.ty);
        const bool invertible = cairo_matrix_invert(&to_gradient) == CAIRO_STATUS_SUCCESS;
        if (invertible) cairo_pattern_set_matrix(pattern, &to_gradient);
        cairo_set_source(cr_, pattern);
        // The context holds its own reference to the pattern, so this one is dropped whatever the
        // result.
        cairo_pattern_destroy(pattern);
        return invertible;
    }

    void set_stroke_style(const HostStrokeStyle& stroke) { set_cairo_stroke(cr_, stroke); }

    cairo_t* cr_;
    std::vector<cairo_t*> outer_;           // while a mask is drawn: where the rest is
    std::vector<cairo_surface_t*> masks_;   // the masks of the masked groups open
    const ColorManagement* managed_;
};

} // namespace

namespace {

// Called by cairo for each piece of the encoded file. An error status ends the encoding and
// surfaces as the FormatError in write_png.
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
    // With the default options a plate of 12000 by 3000 points gets scale 0.5 and a picture of
    // 6000 by 1500 pixels.
    if (std::max(w_pt, h_pt) * scale > options.longest_side) scale = options.longest_side / std::max(w_pt, h_pt);
    // Rounding up keeps a partly covered last column, and the minimum of 1 gives an empty frame a
    // picture too.
    const int width = std::max(1, static_cast<int>(std::ceil(w_pt * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(h_pt * scale)));
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw FormatError("cannot make a picture of " + std::to_string(width) + " by " + std::to_string(height) +
                          " pixels");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // A new RGB24 surface starts out black, so the ground has to be painted.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    // Page points (v upward) onto pixels (y downward).
    cairo_scale(cr.get(), scale, -scale);
    // The frame's top left corner goes to pixel (0, 0). With top 110, bottom 10 and scale 2, the
    // bottom edge lands at y = 200.
    cairo_translate(cr.get(), -frame.left, -frame.top);
    {
        PngRenderer renderer(cr.get(), options.color.get());
        walk_plate(document, renderer, PlateScope::printing, options.color.get());
        // The renderer still holds this context's pointer but does not touch it after the walk.
        cr.reset();
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png_stream(surface.get(), write_to_stream, &out) != CAIRO_STATUS_SUCCESS)
        throw FormatError("cannot write the PNG output");
}

void write_png_file(Document& document, const std::filesystem::path& file, const PngOptions& options)
{
    // Measured before write_file starts, so a plate that cannot be measured never gets as far as
    // the file.
    const HostRect frame = plate_frame(document);
    try {
        write_file(file, [&](std::ostream& out) { write_png(document, frame, out, options); });
    } catch (const FormatError& e) {
        const std::string what = e.what();
        // The file's own errors name it already.
        if (what.starts_with(file.string() + ":")) throw;
        // A message such as "cannot write the PNG output" gains the file's path in front;
        // exceptions of other types pass through unchanged.
        throw FormatError(file.string() + ": " + what);
    }
}

} // namespace formats
