#include "formats/pdf_writer.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "formats/out/ink.h"
#include "formats/format_error.h"
#include "formats/out/plate_frame.h"
#include "formats/out/plate_walk.h"
#include "formats/out/text_access.h"
#include "formats/out/write_file.h"
#include "formats/pdf/chunked_content.h"
#include "formats/out/text_glyphs.h"
#include "formats/pdf/deflate.h"
#include "formats/pdf/graphics_states.h"
#include "formats/pdf/pdf_file.h"
#include "formats/pdf/glyph_outlines.h"
#include "formats/pdf/pdf_fonts.h"
#include "formats/pdf/pdf_images.h"
#include "formats/pdf/pdf_page.h"
#include "formats/pdf/pdf_shading.h"
#include "formats/pdf/pdf_syntax.h"
#include "simhost/document/geometry.h"
#include "simhost/document/matrix.h"

namespace formats {

using simhost::Art;
using simhost::Document;
using namespace pdf;

namespace {

// The state a content stream has set, so that each operator is written
// only when it changes something.
struct GraphicsState {
    std::string fill, stroke; // the color-setting operators last written
    double fill_alpha = 1, stroke_alpha = 1;
    Overprint overprint; // knocking out, as a page starts
    double width = 1;
    int cap = 0, join = 0;
    double miter = 10;
    std::string dash = "[] 0 d";
};

// What names an ink's operators: its kind, components, tint and custom
// color (the name belongs to the custom color).
struct InkKey {
    Ink::Kind kind = Ink::Kind::None;
    HostReal c = 0, m = 0, y = 0, k = 0;
    double tint = 0;
    uint32_t custom_id = 0;
    bool stroke = false;
    bool operator==(const InkKey&) const = default;
};

class PdfPlateWriter : public PlateVisitor {
public:
    PdfPlateWriter(Document& document, std::ostream& out, const PdfOptions& options)
        : doc_(document), options_(options), file_(out, header_version(options.pdfx.level)), catalog_(file_.reserve()),
          pages_(file_.reserve()), page_(file_.reserve()), content_(file_, file_.reserve()), fonts_(file_),
          resources_(file_.reserve())
    {
    }

    void write(const PdfPage& page)
    {
        const HostRect& frame = page.frame;
        frame_ = frame;
        const double unit = 1 / page.user_unit;

        std::string& s = out();
        frame_ = frame;
        page_space_ = {static_cast<HostReal>(unit), 0, 0, static_cast<HostReal>(unit),
                       static_cast<HostReal>(-frame.left * unit), static_cast<HostReal>(-frame.bottom * unit)};
        // The plate's frame at the page's origin, in the page's units.
        for (double v : {unit, 0.0, 0.0, unit, -frame.left * unit, -frame.bottom * unit}) {
            append_number(s, v);
            s += ' ';
        }
        s += "cm\n";
        walk_plate(doc_, *this, PlateScope::printing, options_.color.get(),
                   options_.share_copies ? PlateCopiesShown::shared : PlateCopiesShown::expanded);
        const std::vector<int>& chunks = content_.finish();
        std::string contents = ref(chunks.front());
        if (chunks.size() > 1) {
            contents = "[";
            for (int chunk : chunks) contents += (contents.size() > 1 ? " " : "") + ref(chunk);
            contents += "]";
        }

        std::string color_spaces;
        for (const auto& [key, entry] : color_spaces_) color_spaces += entry.resource + " " + entry.array + " ";
        const std::string fonts = fonts_.write();
        std::string media = "[0 0 " + number(page.width()) + " " + number(page.height()) + "]";
        media += page_boxes(page.width(), page.height());
        if (page.user_unit != 1) media += " /UserUnit " + number(page.user_unit);
        file_.write_object(page_, "<< /Type /Page /Parent " + ref(pages_) + " /MediaBox " + media + " /Contents " +
                                      contents + " /Resources " + ref(resources_) + " >>");
        // One dictionary of resources for the page and every form on it.
        std::string resources = "<< /ColorSpace << " + color_spaces + ">>";
        if (!fonts.empty()) resources += " /Font << " + fonts + ">>";
        if (!patterns_.empty()) resources += " /Pattern << " + patterns_ + ">>";
        std::string states = graphics_states_.dictionary();
        for (const auto& [key, resource] : soft_mask_states_) states += " " + resource + " " + key;
        if (!ext_states_.empty()) states += " " + ext_states_;
        if (!states.empty()) resources += " /ExtGState << " + states + " >>";
        const std::string xobject_entries = forms_written_ + images_.resources();
        if (!xobject_entries.empty()) resources += " /XObject << " + xobject_entries + ">>";
        file_.write_object(resources_, resources + " >>");
        file_.write_object(pages_, "<< /Type /Pages /Kids [" + ref(page_) + "] /Count 1 >>");
        // UserUnit is PDF 1.6's: the catalog raises the header's version.
        const std::string version =
            page.user_unit != 1 && header_version(options_.pdfx.level) < "1.6" ? " /Version /1.6" : "";
        PageFacts facts{graphics_states_.transparency() || images_.soft_masks() || transparency_groups_,
                        page.user_unit, options_.color.get()};
        facts.device_rgb = images_.device_rgb();
        const PdfxLevel claimed = claimed_level(options_.pdfx, facts, options_.warn);
        const Identification identification = write_identification(file_, claimed, facts, options_.info);
        file_.write_object(catalog_, "<< /Type /Catalog /Pages " + ref(pages_) + version +
                                         identification.catalog_entries + " >>");
        file_.finish(catalog_, identification.trailer_entries);
    }

    // A mask is a transparency group of its own, the soft mask of a
    // graphics state; it is drawn from the initial graphics state.
    void begin_mask(const PlateMask&) override
    {
        saved_.push_back(state_);
        state_ = GraphicsState{};
        forms_.push_back({});
    }

    void end_mask(const PlateMask& mask) override
    {
        const std::string content = std::move(forms_.back());
        forms_.pop_back();
        const int form = write_form(content, "/DeviceGray");
        state_ = saved_.back();
        saved_.pop_back();
        const std::string gs = "/M" + std::to_string(++mask_count_);
        ext_states_ += gs + " << /Type /ExtGState /SMask << /Type /Mask /S " +
                       (mask.luminance ? "/Luminosity" : "/Alpha") + " /G " + ref(form) + " >> >> ";
        masks_.push_back(gs);
        transparency_groups_ = true;
    }

    // A clipping group clips what it holds to its clip's outline, inside a
    // saved graphics state.  A masked group is a transparency group drawn
    // through the soft mask, so that its objects are masked as one.
    void begin_group(const PlateGroup& group) override
    {
        if (group.masked) {
            // Drawn whole into a form, shown through its mask at the end.
            saved_.push_back(state_);
            state_.fill_alpha = state_.stroke_alpha = 1;
            forms_.push_back({});
        }
        if (group.opacity < 1) begin_form();
        if (!group.clip) return;
        save();
        outline(group.clip->outline);
        out() += group.clip->even_odd ? "W* n\n" : "W n\n";
    }

    void end_group(const PlateGroup& group) override
    {
        if (group.clip) restore();
        if (group.opacity < 1) end_form(group.opacity);
        if (!group.masked) return;
        const std::string content = std::move(forms_.back());
        forms_.pop_back();
        const int form = write_form(content, "/DeviceCMYK");
        state_ = saved_.back();
        saved_.pop_back();
        const std::string name = "/X" + std::to_string(++form_count_);
        forms_written_ += name + " " + ref(form) + " ";
        out() += "q " + masks_.back() + " gs " + name + " Do Q\n";
        masks_.pop_back();
        transparency_groups_ = true;
        flush_if_large();
    }

    void path(const PlatePath& path) override
    {
        const PaintedStyle& paint = path.paint;
        const bool fill = paint.fill.shows(), stroke = paint.stroke.shows();
        if (!fill && !stroke) return;
        if (path.opacity < 1) begin_form();
        set_overprint(overprint_of(paint, options_.overprint));
        const bool even_odd = paint.style.even_odd != 0;
        if ((fill && masked(paint.fill)) || (stroke && masked(paint.stroke))) {
            // Stops of different opacities show through a soft mask each:
            // the fill, then the stroke, as B paints them.
            if (fill) {
                save();
                if (masked(paint.fill)) set_soft_mask(paint.fill, path.art);
                set_fill(paint.fill, path.art);
                set_alpha(opacity_of(paint.fill), state_.stroke_alpha);
                outline(path.outline);
                out() += even_odd ? "f*\n" : "f\n";
                restore();
            }
            if (stroke) {
                save();
                if (masked(paint.stroke)) set_soft_mask(paint.stroke, path.art);
                set_stroke(paint, path.art);
                set_alpha(state_.fill_alpha, opacity_of(paint.stroke));
                outline(path.outline);
                out() += "S\n";
                restore();
            }
        } else {
            if (fill) set_fill(paint.fill, path.art);
            if (stroke) set_stroke(paint, path.art);
            set_alpha(fill ? opacity_of(paint.fill) : state_.fill_alpha,
                      stroke ? opacity_of(paint.stroke) : state_.stroke_alpha);
            outline(path.outline);
            const char* op = fill && stroke ? (even_odd ? "B*" : "B") : fill ? (even_odd ? "f*" : "f") : "S";
            out() += op;
            out() += '\n';
        }
        if (path.opacity < 1) end_form(path.opacity);
        flush_if_large();
    }

    void text(const PlateText& text) override
    {
        if (text.opacity < 1) begin_form();
        std::string& s = out();
        s += "BT\n";
        const HostMatrix& m = text.matrix;
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            append_number(s, v);
            s += ' ';
        }
        s += "Tm\n";
        PdfFonts::Cursor cursor;
        cursor.matrix = text.matrix;
        const std::vector<PlateGlyphRun> runs = plate_glyphs(text);
        for (const PlateGlyphRun& glyphs : runs) {
            const PlateTextRun& run = *glyphs.run;
            const bool fill = run.paint.fill.shows(), stroke = run.paint.stroke.shows();
            set_overprint(overprint_of(run.paint, options_.overprint));
            if (fill) set_fill(run.paint.fill, text.art);
            if (stroke) set_stroke(run.paint, text.art);
            set_alpha(fill ? opacity_of(run.paint.fill) : state_.fill_alpha,
                      stroke ? opacity_of(run.paint.stroke) : state_.stroke_alpha);
            // Render mode 3 draws nothing but still advances, so later runs
            // stand where they would.
            s += std::string(fill && stroke ? "2" : fill ? "0" : stroke ? "1" : "3") + " Tr\n";
            fonts_.show(s, glyphs, cursor);
        }
        s += "ET\n";
        // Glyphs of a font that may not be embedded, as paths.
        for (const PlateGlyphRun& glyphs : runs) {
            std::string path;
            if (!append_glyph_outlines(path, glyphs)) continue;
            const PlateTextRun& run = *glyphs.run;
            const bool fill = run.paint.fill.shows(), stroke = run.paint.stroke.shows();
            if (!fill && !stroke) continue;
            if (fill) set_fill(run.paint.fill, text.art);
            if (stroke) set_stroke(run.paint, text.art);
            s += "q\n";
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
                append_number(s, v);
                s += ' ';
            }
            s += "cm\n" + path + (fill && stroke ? "B" : fill ? "f" : "S") + "\nQ\n";
        }
        if (text.opacity < 1) end_form(text.opacity);
        flush_if_large();
    }

    // A placed image whose link could not be read prints nothing (the
    // reader warned about it).
    void placed(const PlatePlaced& placed) override
    {
        if (!placed.image.image) return;
        const std::string& image = images_.use(*placed.image.image);
        std::string& s = out();
        s += "q\n";
        // An image is one paint: its opacity is the fill's alpha.
        const double opacity = placed.art.transparency().opacity;
        if (opacity < 1) {
            GraphicsStateEntries entries;
            entries.fill_overprint = state_.overprint.fill;
            entries.stroke_overprint = state_.overprint.stroke;
            entries.fill_alpha = entries.stroke_alpha = opacity;
            s += graphics_states_.resource(entries) + " gs\n";
        }
        const HostMatrix& m = placed.image.matrix;
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            append_number(s, v);
            s += ' ';
        }
        s += "cm\n" + image + " Do\nQ\n";
        flush_if_large();
    }

    // The label's art becomes a form, drawn from the state a page starts
    // in whatever the state where it is shown.
    void begin_copies(const PlateCopies&) override
    {
        forms_.push_back({});
        saved_.push_back(state_);
        state_ = GraphicsState{};
        std::string& s = out();
        s += graphics_states_.resource(GraphicsStateEntries{}) + " gs 1 w 0 J 0 j 10 M [] 0 d\n";
    }

    // Each copy is the form under its translation.
    void end_copies(const PlateCopies& copies) override
    {
        const std::string content = std::move(forms_.back());
        forms_.pop_back();
        state_ = saved_.back();
        saved_.pop_back();
        // Clear of the art: a renderer clips to the box, and a clip's edge
        // softens the pixels it crosses.
        const HostReal room = 2;
        const HostRect b{copies.set.bounds.left - room, copies.set.bounds.top + room, copies.set.bounds.right + room,
                         copies.set.bounds.bottom - room};
        const int object = file_.reserve();
        file_.write_stream(object,
                           "/Type /XObject /Subtype /Form /BBox [" + number(b.left) + " " + number(b.bottom) + " " +
                               number(b.right) + " " + number(b.top) + "] /Resources " + ref(resources_),
                           deflate(content));
        const std::string resource = "/C" + std::to_string(copies.id);
        forms_written_ += resource + " " + ref(object) + " ";
        for (const HostPoint& offset : copies.set.offsets) {
            std::string& s = out();
            s += "q 1 0 0 1 ";
            append_number(s, offset.h);
            s += ' ';
            append_number(s, offset.v);
            s += " cm " + resource + " Do Q\n";
            flush_if_large();
        }
    }

private:
    static std::string ref(int n) { return std::to_string(n) + " 0 R"; }

    struct ColorSpace {
        std::string resource; // "/Reg", "/S1" ...
        std::string array;
    };

    // The resource name of a Separation, made on first use.  The tint
    // transform is a type 2 function whose C1 is the alternate itself, so
    // the alternate is exact.
    const std::string& separation(const std::string& key, const std::string& ink_name, const HostFourComponents& c1)
    {
        auto it = color_spaces_.find(key);
        if (it != color_spaces_.end()) return it->second.resource;
        ColorSpace cs;
        cs.resource = key == "registration" ? "/Reg" : "/S" + std::to_string(color_spaces_.size() + 1);
        cs.array = separation_array(ink_name, c1);
        return color_spaces_.emplace(key, std::move(cs)).first->second.resource;
    }

    // The operators that set the color (stroke: the upper-case ones).
    // The operators of the last few inks, found again without formatting:
    // a plate steps the same few inks over and over.
    std::string color_operators(const Ink& ink, bool stroke)
    {
        const InkKey key{ink.kind, ink.cmyk.cyan, ink.cmyk.magenta, ink.cmyk.yellow, ink.cmyk.black, ink.tint,
                         ink.custom_id, stroke};
        for (const auto& [known, op] : recent_inks_)
            if (known == key) return op;
        std::string op = format_color_operators(ink, stroke);
        recent_inks_[next_recent_ink_] = {key, op};
        next_recent_ink_ = (next_recent_ink_ + 1) % recent_inks_.size();
        return op;
    }

    std::string format_color_operators(const Ink& ink, bool stroke)
    {
        std::string op;
        switch (ink.kind) {
        case Ink::Kind::None: return {};
        case Ink::Kind::Process:
            op = number(ink.cmyk.cyan) + " " + number(ink.cmyk.magenta) + " " + number(ink.cmyk.yellow) + " " +
                 number(ink.cmyk.black) + (stroke ? " K" : " k");
            return op;
        case Ink::Kind::Registration:
            op = separation("registration", "All", {1, 1, 1, 1});
            break;
        case Ink::Kind::Spot:
            op = separation("spot " + std::to_string(ink.custom_id), ink.name, ink.cmyk);
            break;
        }
        return op + (stroke ? " CS " : " cs ") + number(ink.tint) + (stroke ? " SCN" : " scn");
    }

    // A gradient paints as a shading pattern placed for the art.
    std::string paint_operators(const Paint& paint, const Art& art, bool stroke)
    {
        return paint.is_gradient() ? pattern_operators(paint, art, stroke) : color_operators(paint.ink, stroke);
    }

    std::string pattern_operators(const Paint& paint, const Art& art, bool stroke)
    {
        HostRect bounds{};
        if (simhost::art_bounds(art, nullptr, kHostVisibleBounds, &bounds) != kHostNoErr) bounds = frame_;
        // A pattern's matrix maps to its parent's default space: the page's,
        // or a form's, which is the plate's own.
        const HostMatrix to_parent = forms_.empty() ? page_space_ : simhost::kIdentity;
        const std::string resource = "/P" + std::to_string(++pattern_count_);
        const int object = file_.reserve();
        file_.write_object(object, shading_pattern(*paint.gradient, bounds, to_parent,
                                                   [&](const std::string& entries, const std::string& data) {
                                                       const int n = file_.reserve();
                                                       file_.write_stream(n, entries, deflate(data));
                                                       return ref(n);
                                                   }));
        patterns_ += resource + " " + ref(object) + " ";
        return std::string(stroke ? "/Pattern CS " : "/Pattern cs ") + resource + (stroke ? " SCN" : " scn");
    }

    // A paint's opacity with what its gradient's stops share.
    static double opacity_of(const Paint& paint)
    {
        return paint.is_gradient() ? paint.opacity * stops_opacity(*paint.gradient) : paint.opacity;
    }
    static bool masked(const Paint& paint) { return paint.is_gradient() && stops_vary_in_opacity(*paint.gradient); }

    // Sets a luminosity soft mask that shows the gradient's stops at their
    // opacities: a form painting the same ramp in gray over the art.  The
    // mask's space is the one current where it is set: the plate's.
    void set_soft_mask(const Paint& paint, const Art& art)
    {
        HostRect bounds{};
        if (simhost::art_bounds(art, nullptr, kHostVisibleBounds, &bounds) != kHostNoErr) bounds = frame_;
        const std::string resource = "/P" + std::to_string(++pattern_count_);
        const int pattern = file_.reserve();
        file_.write_object(pattern, opacity_pattern(*paint.gradient, bounds, simhost::kIdentity));
        patterns_ += resource + " " + ref(pattern) + " ";
        std::string content = "/Pattern cs " + resource + " scn\n";
        for (double v : {bounds.left, bounds.bottom, bounds.right - bounds.left, bounds.top - bounds.bottom}) {
            append_number(content, v);
            content += ' ';
        }
        content += "re f\n";
        const int form = file_.reserve();
        file_.write_stream(form, "/Type /XObject /Subtype /Form /BBox " + frame_box() +
                                     " /Group << /Type /Group /S /Transparency /CS " + kLinearGray + " >> /Resources " +
                                     ref(resources_),
                           deflate(content));
        const std::string key = "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G " + ref(form) + " >> >>";
        auto [it, made] = soft_mask_states_.try_emplace(key, "/SM" + std::to_string(soft_mask_states_.size() + 1));
        out() += it->second + " gs\n";
        transparency_groups_ = true;
    }

    std::string frame_box() const
    {
        return "[" + number(frame_.left) + " " + number(frame_.bottom) + " " + number(frame_.right) + " " +
               number(frame_.top) + "]";
    }

    // The fill and stroke opacities, through a graphics state made once
    // for each pair.
    void set_alpha(double fill, double stroke)
    {
        if (fill == state_.fill_alpha && stroke == state_.stroke_alpha) return;
        set_graphics_state(state_.overprint, fill, stroke);
    }

    // Overprinting is a graphics state of its own (/op for fills, /OP for
    // strokes, with overprint mode 1), which carries the opacities too.
    void set_overprint(const Overprint& overprint)
    {
        if (overprint == state_.overprint) return;
        set_graphics_state(overprint, state_.fill_alpha, state_.stroke_alpha);
    }

    void set_graphics_state(const Overprint& overprint, double fill_alpha, double stroke_alpha)
    {
        GraphicsStateEntries entries;
        entries.fill_overprint = overprint.fill;
        entries.stroke_overprint = overprint.stroke;
        entries.fill_alpha = fill_alpha;
        entries.stroke_alpha = stroke_alpha;
        out() += graphics_states_.resource(entries) + " gs\n";
        state_.overprint = overprint;
        state_.fill_alpha = fill_alpha;
        state_.stroke_alpha = stroke_alpha;
    }

    // What comes until end_form is a transparency group: drawn as one,
    // then shown at an opacity.
    void begin_form()
    {
        forms_.push_back({});
        saved_.push_back(state_);
        // A group starts at full opacity whatever is set where it is shown.
        state_.fill_alpha = state_.stroke_alpha = 1;
    }

    void end_form(double opacity)
    {
        const std::string content = std::move(forms_.back());
        forms_.pop_back();
        state_ = saved_.back();
        saved_.pop_back();
        const int object = file_.reserve();
        file_.write_stream(object, "/Type /XObject /Subtype /Form /BBox " + frame_box() +
                                       " /Group << /Type /Group /S /Transparency >> /Resources " + ref(resources_),
                           deflate(content));
        const std::string resource = "/X" + std::to_string(++form_count_);
        forms_written_ += resource + " " + ref(object) + " ";
        GraphicsStateEntries entries;
        entries.fill_overprint = state_.overprint.fill;
        entries.stroke_overprint = state_.overprint.stroke;
        entries.fill_alpha = entries.stroke_alpha = opacity;
        out() += "q " + graphics_states_.resource(entries) + " gs " + resource + " Do Q\n";
        transparency_groups_ = true;
    }

    // Where content goes: the innermost open form, else the page.
    std::string& out() { return forms_.empty() ? content_.text() : forms_.back(); }
    void flush_if_large()
    {
        if (forms_.empty()) content_.flush_if_large();
    }

    void set_fill(const Paint& paint, const Art& art)
    {
        std::string op = paint_operators(paint, art, false);
        if (op != state_.fill) {
            out() += op + '\n';
            state_.fill = std::move(op);
        }
    }

    void set_stroke(const PaintedStyle& paint, const Art& art)
    {
        std::string& s = out();
        const HostStrokeStyle& stroke = paint.style.stroke;
        std::string op = paint_operators(paint.stroke, art, true);
        if (op != state_.stroke) {
            s += op + '\n';
            state_.stroke = std::move(op);
        }
        if (stroke.width != state_.width) {
            append_number(s, stroke.width);
            s += " w\n";
            state_.width = stroke.width;
        }
        if (stroke.cap != state_.cap) {
            s += std::to_string(stroke.cap) + " J\n";
            state_.cap = stroke.cap;
        }
        if (stroke.join != state_.join) {
            s += std::to_string(stroke.join) + " j\n";
            state_.join = stroke.join;
        }
        if (stroke.join == 0 && stroke.miter_limit != state_.miter && stroke.miter_limit >= 1) {
            append_number(s, stroke.miter_limit);
            s += " M\n";
            state_.miter = stroke.miter_limit;
        }
        std::string dash = "[";
        for (int i = 0; i < std::min<int32_t>(stroke.dash.count, kHostMaxDashes); ++i) {
            if (i) dash += ' ';
            append_number(dash, stroke.dash.array[i]);
        }
        dash += "] ";
        append_number(dash, stroke.dash.count > 0 ? stroke.dash.offset : 0);
        dash += " d";
        if (dash != state_.dash) {
            s += dash + '\n';
            state_.dash = std::move(dash);
        }
    }

    // A form of the content set aside: a transparency group over the frame
    // in the color space given, its resources the page's.  A mask's group
    // is gray, where black is no luminance at all (as CMYK black is not,
    // to a reader that shows it as ink on paper) and the backdrop is black.
    int write_form(const std::string& text, const std::string& color_space)
    {
        const int form = file_.reserve();
        file_.write_stream(form,
                           "/Type /XObject /Subtype /Form /BBox " + frame_box() +
                               " /Group << /Type /Group /S /Transparency /CS " + color_space + " >> /Resources " +
                               ref(resources_),
                           deflate(text));
        return form;
    }

    // The subpaths of the outline.
    void outline(const Outline& outline)
    {
        std::string& s = out();
        auto point = [&](HostPoint p) {
            append_number(s, p.h);
            s += ' ';
            append_number(s, p.v);
        };
        auto start = [&](HostPoint p) {
            point(p);
            s += " m\n";
        };
        auto edge = [&](const HostPathSegment& from, const HostPathSegment& to) {
            if (is_straight(from, to)) {
                point(to.p);
                s += " l\n";
            } else {
                point(from.out);
                s += ' ';
                point(to.in);
                s += ' ';
                point(to.p);
                s += " c\n";
            }
        };
        auto close = [&] { s += "h\n"; };
        for (const Art& figure : outline) trace_figure(figure, start, edge, close);
    }

    void save()
    {
        out() += "q\n";
        saved_.push_back(state_);
    }
    void restore()
    {
        out() += "Q\n";
        state_ = saved_.back();
        saved_.pop_back();
    }

    Document& doc_;
    const PdfOptions& options_;
    PdfFile file_;
    // Numbered in the order the file has always had: the first chunk of
    // the content is object 4.
    const int catalog_, pages_, page_;
    ChunkedContent content_;
    PdfFonts fonts_;
    const int resources_;
    HostRect frame_{};
    HostMatrix page_space_{1, 0, 0, 1, 0, 0}; // the plate's coordinates to the page's default space
    std::vector<std::string> forms_;           // the content of each open transparency group
    std::string patterns_, forms_written_;     // resource entries
    GraphicsStates graphics_states_;
    std::map<std::string, std::string> soft_mask_states_; // dictionary -> resource name
    bool transparency_groups_ = false;                    // a group or a soft mask was made
    // The fonts the page's text is set in that the file does not embed:
    // none, as every font is embedded or drawn as outlines (pdf/pdf_fonts.h).
    int pattern_count_ = 0, form_count_ = 0;
    std::array<std::pair<InkKey, std::string>, 8> recent_inks_{};
    std::size_t next_recent_ink_ = 0;
    PdfImages images_{file_, options_.color.get()};
    GraphicsState state_;
    std::vector<GraphicsState> saved_;
    std::map<std::string, ColorSpace> color_spaces_;
    int mask_count_ = 0;
    std::string ext_states_;         // the masks' graphics states, as resources
    std::vector<std::string> masks_; // the graphics states of the masks not yet used
};

} // namespace

void write_pdf(Document& document, const HostRect& frame, std::ostream& out, const PdfOptions& options)
{
    PdfPlateWriter(document, out, options).write(pdf_page(document, frame));
}

void write_pdf(Document& document, std::ostream& out, const PdfOptions& options)
{
    write_pdf(document, plate_frame(document), out, options);
}

void write_pdf_file(Document& document, const std::filesystem::path& file, const PdfOptions& options)
{
    // Chosen before the file is touched: a plate no page holds leaves it as it was.
    PdfPage page;
    try {
        page = pdf_page(document, plate_frame(document));
    } catch (const FormatError& e) {
        throw FormatError(file.string() + ": " + e.what());
    }
    write_file(file, [&](std::ostream& out) { PdfPlateWriter(document, out, options).write(page); });
}

} // namespace formats
