#include "formats/separations_writer.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "formats/format_error.h"
#include "formats/out/color_management.h"
#include "formats/out/cairo_stroke.h"
#include "formats/out/glyph_faces.h"
#include "formats/out/ink.h"
#include "formats/out/mask_alpha.h"
#include "formats/out/plate_walk.h"
#include "formats/out/text_glyphs.h"
#include "formats/out/text_access.h"

namespace formats {

using simhost::Art;
using simhost::Document;

namespace {

constexpr const char* kProcessInks[] = {"Cyan", "Magenta", "Yellow", "Black"};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The spot inks the plate paints with, in order of first use.
class SpotCollector : public PlateVisitor {
public:
    std::vector<std::string> inks;

    // A mask's inks print nowhere: it only says how much shows.
    void begin_mask(const PlateMask&) override { ++in_mask_; }
    void end_mask(const PlateMask&) override { --in_mask_; }
    void begin_group(const PlateGroup&) override {}
    void end_group(const PlateGroup&) override {}
    void path(const PlatePath& path) override
    {
        if (!in_mask_) add(path.paint);
    }
    void text(const PlateText& text) override
    {
        if (in_mask_) return;
        for (const auto& run : text.runs) add(run.paint);
    }
    void placed(const PlatePlaced&) override {}

private:
    int in_mask_ = 0;
    void add(const PaintedStyle& paint)
    {
        for (const Paint* p : {&paint.fill, &paint.stroke}) {
            if (!p->shows()) continue;
            if (p->ink.kind == Ink::Kind::Spot && seen_.insert(p->ink.name).second) inks.push_back(p->ink.name);
            if (p->is_gradient())
                for (const Ink& stop : p->gradient->stop_inks)
                    if (stop.kind == Ink::Kind::Spot && seen_.insert(stop.name).second) inks.push_back(stop.name);
        }
    }
    std::set<std::string> seen_;
};

// The plate of one ink: where the paint puts that ink, and how much.
struct InkOnPlate {
    bool paints = false; // the paint changes this plate (ink, or knocking it out)
    double amount = 0;   // 0 none .. 1 full
};

class SeparationRenderer : public PlateVisitor {
public:
    SeparationRenderer(cairo_t* cr, const std::string& ink, const OverprintRule& rule,
                       const ColorManagement* managed)
        : cr_(cr), ink_(ink), rule_(rule), managed_(managed)
    {
        for (int i = 0; i < 4; ++i)
            if (ink == kProcessInks[i]) process_ = i;
    }

    // A mask is drawn in its screen colors on a picture of its own, then
    // turned into the alpha it lets through (formats/out/mask_alpha.h).
    void begin_mask(const PlateMask&) override
    {
        outer_.push_back(cr_);
        cr_ = begin_mask_picture(cr_);
    }

    void end_mask(const PlateMask& mask) override
    {
        masks_.push_back(end_mask_picture(cr_, mask.luminance));
        cr_ = outer_.back();
        outer_.pop_back();
    }

    // A masked group's plate is drawn on its own, then laid over the rest
    // through the mask (what the group knocks out is left to show through).
    void begin_group(const PlateGroup& group) override
    {
        if (group.masked) cairo_push_group(cr_);
        if (!group.clip) return;
        cairo_save(cr_);
        outline(group.clip->outline);
        cairo_set_fill_rule(cr_, group.clip->even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr_);
    }

    void end_group(const PlateGroup& group) override
    {
        if (group.clip) cairo_restore(cr_);
        if (!group.masked) return;
        cairo_pop_group_to_source(cr_);
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        cairo_mask_surface(cr_, masks_.back(), 0, 0);
        cairo_restore(cr_);
        cairo_surface_destroy(masks_.back());
        masks_.pop_back();
    }

    void path(const PlatePath& path) override
    {
        const PaintedStyle& paint = path.paint;
        const Overprint overprint = overprint_of(paint, rule_);
        outline(path.outline);
        cairo_set_fill_rule(cr_, paint.style.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        paint_shape(paint, overprint);
        cairo_new_path(cr_);
    }

    void text(const PlateText& text) override
    {
        cairo_save(cr_);
        const HostMatrix& m = text.matrix;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(cr_, &matrix);
        cairo_scale(cr_, 1, -1); // glyphs are drawn y down
        // The shaped glyphs, as the PDF places them.
        for (const PlateGlyphRun& run : plate_glyphs(text)) {
            cairo_new_path(cr_);
            add_glyph_paths(cr_, run);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            paint_shape(run.run->paint, overprint_of(run.run->paint, rule_));
        }
        cairo_new_path(cr_);
        cairo_restore(cr_);
    }

    // The image's share of this plate, knocking out what lies under it
    // (through its alpha, when it has one).
    void placed(const PlatePlaced& placed) override
    {
        // An image in a mask lets nothing through here (the preview and the PDF draw it).
        if (!placed.image.image || !outer_.empty()) return;
        const simhost::PlacedImage& image = *placed.image.image;
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> ink(plate_of(image, false));
        if (!ink) return;
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> alpha(image.has_alpha ? plate_of(image, true) : nullptr);
        cairo_save(cr_);
        const HostMatrix& m = placed.image.matrix;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(cr_, &matrix);
        cairo_matrix_init(&matrix, 1.0 / image.width, 0, 0, -1.0 / image.height, 0, 1);
        cairo_transform(cr_, &matrix);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        // Each image pixel a square of its own, as a RIP prints an image
        // that does not ask to be interpolated.
        cairo_set_source_surface(cr_, ink.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr_, 0, 0, image.width, image.height);
        if (alpha) {
            cairo_clip(cr_);
            cairo_pattern_t* mask = cairo_pattern_create_for_surface(alpha.get());
            cairo_pattern_set_filter(mask, CAIRO_FILTER_NEAREST);
            cairo_mask(cr_, mask);
            cairo_pattern_destroy(mask);
        } else {
            cairo_fill(cr_);
        }
        cairo_restore(cr_);
    }

private:
    // The image's amount of this plate's ink at each pixel (or its alpha)
    // as an A8 surface; null when it cannot be made.
    cairo_surface_t* plate_of(const simhost::PlacedImage& image, bool alpha) const
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return nullptr;
        }
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const int per_pixel = image.samples_per_pixel(), colors = image.color_samples();
        std::vector<uint8_t> cmyk(4 * static_cast<std::size_t>(image.width));
        for (int y = 0; y < image.height; ++y) {
            const uint8_t* row = image.samples.data() + static_cast<std::size_t>(y) * image.width * per_pixel;
            unsigned char* out = data + static_cast<std::size_t>(y) * stride;
            if (alpha) {
                for (int x = 0; x < image.width; ++x) out[x] = row[x * per_pixel + colors];
                continue;
            }
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* p = row + x * per_pixel;
                uint8_t* c = &cmyk[4 * static_cast<std::size_t>(x)];
                switch (image.colors) {
                case simhost::PlacedImage::Colors::gray: c[0] = c[1] = c[2] = 0, c[3] = 255 - p[0]; break;
                case simhost::PlacedImage::Colors::cmyk:
                    for (int k = 0; k < 4; ++k) c[k] = image.inverted_cmyk ? 255 - p[k] : p[k];
                    break;
                case simhost::PlacedImage::Colors::rgb:
                    if (managed_) {
                        managed_->cmyk_pixels_of_rgb(p, c, 1);
                    } else {
                        // The plain rule, as the PDF's DeviceRGB is read without a profile.
                        const int k = 255 - std::max({p[0], p[1], p[2]});
                        for (int i = 0; i < 3; ++i)
                            c[i] = static_cast<uint8_t>(k >= 255 ? 0 : std::lround(255.0 * (255 - p[i] - k) / (255 - k)));
                        c[3] = static_cast<uint8_t>(k);
                    }
                    break;
                }
            }
            for (int x = 0; x < image.width; ++x) out[x] = process_ >= 0 ? cmyk[4 * static_cast<std::size_t>(x) + process_] : 0;
        }
        cairo_surface_mark_dirty(surface);
        return surface;
    }

    InkOnPlate on_plate(const Paint& paint, bool overprints) const
    {
        const Ink& ink = paint.ink;
        double amount = 0;
        bool names_plate = false; // the color space names this plate
        switch (ink.kind) {
        case Ink::Kind::None: return {};
        case Ink::Kind::Process:
            if (process_ >= 0) {
                const HostReal c[] = {ink.cmyk.cyan, ink.cmyk.magenta, ink.cmyk.yellow, ink.cmyk.black};
                amount = c[process_];
                // Overprint mode 1: a process component of 0 leaves its plate.
                names_plate = amount != 0;
            }
            break;
        case Ink::Kind::Registration:
            amount = ink.tint;
            names_plate = true;
            break;
        case Ink::Kind::Spot:
            names_plate = ink.name == ink_;
            amount = names_plate ? ink.tint : 0;
            break;
        }
        return {names_plate || !overprints, std::clamp(amount, 0.0, 1.0)};
    }

    // Sets the source to what the paint puts on this plate; false where it
    // leaves the plate as it is.  A gradient is the ramp of its stops' ink
    // on this plate.
    bool set_plate_source(const Paint& paint, bool overprints)
    {
        if (!paint.is_gradient()) {
            const InkOnPlate on = on_plate(paint, overprints);
            if (on.paints) cairo_set_source_rgba(cr_, 0, 0, 0, on.amount);
            return on.paints;
        }
        const PaintGradient& placed = *paint.gradient;
        const HostGradientComponents& g = placed.placement;
        const double angle = g.angle * M_PI / 180;
        cairo_pattern_t* pattern = nullptr;
        if (placed.gradient->kind == kHostRadialGradient) {
            const double hilite = g.hilite_length * g.length, hangle = (g.angle + g.hilite_angle) * M_PI / 180;
            pattern = cairo_pattern_create_radial(g.origin.h + hilite * std::cos(hangle),
                                                  g.origin.v + hilite * std::sin(hangle), 0, g.origin.h, g.origin.v,
                                                  g.length);
        } else {
            pattern = cairo_pattern_create_linear(g.origin.h, g.origin.v, g.origin.h + g.length * std::cos(angle),
                                                  g.origin.v + g.length * std::sin(angle));
        }
        bool paints = false;
        for (std::size_t i = 0; i < placed.stop_inks.size(); ++i) {
            Paint stop;
            stop.ink = placed.stop_inks[i];
            const InkOnPlate on = on_plate(stop, overprints);
            paints = paints || on.paints;
            cairo_pattern_add_color_stop_rgba(pattern, placed.gradient->stops[i].ramp, 0, 0, 0, on.amount);
        }
        static const cairo_extend_t extends[] = {CAIRO_EXTEND_PAD, CAIRO_EXTEND_REFLECT, CAIRO_EXTEND_REPEAT};
        cairo_pattern_set_extend(pattern, extends[static_cast<int>(placed.gradient->spread)]);
        cairo_matrix_t to_gradient;
        cairo_matrix_init(&to_gradient, g.matrix.a, g.matrix.b, g.matrix.c, g.matrix.d, g.matrix.tx, g.matrix.ty);
        paints = paints && cairo_matrix_invert(&to_gradient) == CAIRO_STATUS_SUCCESS;
        if (paints) {
            cairo_pattern_set_matrix(pattern, &to_gradient);
            cairo_set_source(cr_, pattern);
        }
        cairo_pattern_destroy(pattern);
        return paints;
    }

    // The current path filled and stroked as the paint says, on this plate.
    void paint_shape(const PaintedStyle& paint, const Overprint& overprint)
    {
        if (!outer_.empty()) return paint_on_screen(paint);
        // A plate's ink replaces what lies under the shape (knocking out
        // with 0 where the ink is not this plate's).
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        if (paint.fill.shows() && set_plate_source(paint.fill, overprint.fill)) cairo_fill_preserve(cr_);
        if (paint.stroke.shows() && set_plate_source(paint.stroke, overprint.stroke)) {
            stroke_style(paint.style.stroke);
            cairo_stroke_preserve(cr_);
        }
    }

    // Within a mask: the paint as the screen shows it.
    void paint_on_screen(const PaintedStyle& paint)
    {
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        if (paint.fill.shows()) {
            const Rgb rgb = rgb_of(paint.fill.ink, managed_);
            cairo_set_source_rgb(cr_, rgb.r, rgb.g, rgb.b);
            cairo_fill_preserve(cr_);
        }
        if (paint.stroke.shows()) {
            stroke_style(paint.style.stroke);
            const Rgb rgb = rgb_of(paint.stroke.ink, managed_);
            cairo_set_source_rgb(cr_, rgb.r, rgb.g, rgb.b);
            cairo_stroke_preserve(cr_);
        }
    }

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

    void stroke_style(const HostStrokeStyle& stroke) { set_cairo_stroke(cr_, stroke); }

    cairo_t* cr_;
    std::vector<cairo_t*> outer_;         // while a mask is drawn: where the plate is
    std::vector<cairo_surface_t*> masks_; // the masks of the masked groups open
    const std::string& ink_;
    const OverprintRule& rule_;
    const ColorManagement* managed_;
    int process_ = -1; // 0..3 for cyan .. black; -1 for a spot plate
};

void write_gray_png(const std::vector<png_byte>& gray, int width, int height, std::ostream& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw FormatError("out of memory writing a separation");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw FormatError("cannot write a separation's PNG");
    }
    const auto write = [](png_structp p, png_bytep data, png_size_t length) {
        auto* stream = static_cast<std::ostream*>(png_get_io_ptr(p));
        stream->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
        if (!*stream) png_error(p, "write failed");
    };
    png_set_write_fn(png, &out, write, [](png_structp) {});
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(gray.data() + static_cast<std::size_t>(y) * width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

} // namespace

std::vector<std::string> plate_inks(const Document& document)
{
    std::vector<std::string> inks(std::begin(kProcessInks), std::end(kProcessInks));
    SpotCollector spots;
    walk_plate(document, spots, PlateScope::printing);
    // A spot named like a process ink is its plate (as a RIP takes it).
    for (auto& spot : spots.inks)
        if (std::find(inks.begin(), inks.end(), spot) == inks.end()) inks.push_back(std::move(spot));
    return inks;
}

std::string separation_file_name(const std::string& ink)
{
    std::string name;
    for (unsigned char c : ink) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            name += escaped;
        } else {
            name += static_cast<char>(c);
        }
    }
    if (name.empty() || name == "." || name == "..") name = "%" + name; // never a folder's own name
    return name + ".png";
}

double write_separation(Document& document, const HostRect& frame, const std::string& ink, std::ostream& out,
                        const SeparationOptions& options)
{
    const double w_pt = frame.right - frame.left, h_pt = frame.top - frame.bottom;
    if (!std::isfinite(w_pt) || !std::isfinite(h_pt))
        throw FormatError("cannot make a picture of the plate: its art lies beyond the range of numbers");
    const PngOptions& picture = options.picture;
    double scale = picture.pixels_per_point;
    if (std::max(w_pt, h_pt) * scale > picture.longest_side) scale = picture.longest_side / std::max(w_pt, h_pt);
    const int width = std::max(1, static_cast<int>(std::ceil(w_pt * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(h_pt * scale)));
    // The ink as coverage: 0 none, 255 full.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw FormatError("cannot make a picture of " + std::to_string(width) + " by " + std::to_string(height) +
                          " pixels");
    {
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        cairo_scale(cr.get(), scale, -scale);
        cairo_translate(cr.get(), -frame.left, -frame.top);
        SeparationRenderer renderer(cr.get(), ink, options.overprint, options.picture.color.get());
        walk_plate(document, renderer, PlateScope::printing, options.picture.color.get());
        cr.reset();
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<png_byte> gray(static_cast<std::size_t>(width) * height);
    double total = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char a = data[static_cast<std::size_t>(y) * stride + x];
            total += a;
            gray[static_cast<std::size_t>(y) * width + x] = static_cast<png_byte>(255 - a);
        }
    write_gray_png(gray, width, height, out);
    // Of the frame's own area: the last row and column of pixels are only
    // partly the plate's.
    return 100 * total / (255.0 * w_pt * h_pt * scale * scale);
}

} // namespace formats
