#include "formats/pdf_writer.h"

#include <algorithm>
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
#include "formats/pdf/pdf_file.h"
#include "formats/pdf/glyph_outlines.h"
#include "formats/pdf/pdf_fonts.h"
#include "formats/pdf/pdf_images.h"
#include "formats/pdf/pdf_page.h"
#include "formats/pdf/pdf_syntax.h"

namespace formats {

using simhost::Art;
using simhost::Document;
using namespace pdf;

namespace {

// The state a content stream has set, so that each operator is written
// only when it changes something.
struct GraphicsState {
    std::string fill, stroke; // the color-setting operators last written
    double width = 1;
    int cap = 0, join = 0;
    double miter = 10;
    std::string dash = "[] 0 d";
};

class PdfPlateWriter : public PlateVisitor {
public:
    PdfPlateWriter(Document& document, std::ostream& out)
        : doc_(document), file_(out), catalog_(file_.reserve()), pages_(file_.reserve()), page_(file_.reserve()),
          content_(file_, file_.reserve()), fonts_(file_)
    {
    }

    void write(const PdfPage& page)
    {
        const HostRect& frame = page.frame;
        const double unit = 1 / page.user_unit;

        std::string& s = content_.text();
        // The plate's frame at the page's origin, in the page's units.
        for (double v : {unit, 0.0, 0.0, unit, -frame.left * unit, -frame.bottom * unit}) {
            append_number(s, v);
            s += ' ';
        }
        s += "cm\n";
        walk_plate(doc_, *this, PlateScope::printing);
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
        if (page.user_unit != 1) media += " /UserUnit " + number(page.user_unit);
        file_.write_object(page_, "<< /Type /Page /Parent " + ref(pages_) + " /MediaBox " + media + " /Contents " +
                                      contents + " /Resources << /ColorSpace << " + color_spaces + ">> /Font << " + fonts +
                                      ">>" + xobjects() + " >> >>");
        file_.write_object(pages_, "<< /Type /Pages /Kids [" + ref(page_) + "] /Count 1 >>");
        // UserUnit is PDF 1.6's: the catalog raises the header's version.
        const std::string version = page.user_unit != 1 ? " /Version /1.6" : "";
        file_.write_object(catalog_, "<< /Type /Catalog /Pages " + ref(pages_) + version + " >>");
        file_.finish(catalog_);
    }

    // A clipping group clips what it holds to its clip's outline, inside a
    // saved graphics state.
    void begin_group(const PlateGroup& group) override
    {
        if (!group.clip) return;
        save();
        outline(group.clip->outline);
        content_.text() += group.clip->even_odd ? "W* n\n" : "W n\n";
    }

    void end_group(const PlateGroup& group) override
    {
        if (group.clip) restore();
    }

    void path(const PlatePath& path) override
    {
        const PaintedStyle& paint = path.paint;
        const bool fill = paint.fill.shows(), stroke = paint.stroke.shows();
        if (!fill && !stroke) return;
        if (fill) set_fill(paint.fill.ink);
        if (stroke) set_stroke(paint);
        outline(path.outline);
        const bool even_odd = paint.style.even_odd != 0;
        const char* op = fill && stroke ? (even_odd ? "B*" : "B") : fill ? (even_odd ? "f*" : "f") : "S";
        content_.text() += op;
        content_.text() += '\n';
        content_.flush_if_large();
    }

    void text(const PlateText& text) override
    {
        std::string& s = content_.text();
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
            if (fill) set_fill(run.paint.fill.ink);
            if (stroke) set_stroke(run.paint);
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
            if (fill) set_fill(run.paint.fill.ink);
            if (stroke) set_stroke(run.paint);
            s += "q\n";
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
                append_number(s, v);
                s += ' ';
            }
            s += "cm\n" + path + (fill && stroke ? "B" : fill ? "f" : "S") + "\nQ\n";
        }
        content_.flush_if_large();
    }

    // A placed image whose link could not be read prints nothing (the
    // reader warned about it).
    void placed(const PlatePlaced& placed) override
    {
        if (!placed.image.image) return;
        const std::string& image = images_.use(*placed.image.image);
        std::string& s = content_.text();
        s += "q\n";
        const HostMatrix& m = placed.image.matrix;
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            append_number(s, v);
            s += ' ';
        }
        s += "cm\n" + image + " Do\nQ\n";
        content_.flush_if_large();
    }

private:
    static std::string ref(int n) { return std::to_string(n) + " 0 R"; }

    std::string xobjects() const
    {
        const std::string images = images_.resources();
        return images.empty() ? "" : " /XObject << " + images + ">>";
    }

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
        cs.array = "[/Separation " + name(ink_name) + " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [" +
                   number(c1.cyan) + " " + number(c1.magenta) + " " + number(c1.yellow) + " " + number(c1.black) +
                   "] /N 1 >>]";
        return color_spaces_.emplace(key, std::move(cs)).first->second.resource;
    }

    // The operators that set the color (stroke: the upper-case ones).
    std::string color_operators(const Ink& ink, bool stroke)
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

    void set_fill(const Ink& ink)
    {
        std::string op = color_operators(ink, false);
        if (op != state_.fill) {
            content_.text() += op + '\n';
            state_.fill = std::move(op);
        }
    }

    void set_stroke(const PaintedStyle& paint)
    {
        std::string& s = content_.text();
        const HostStrokeStyle& stroke = paint.style.stroke;
        std::string op = color_operators(paint.stroke.ink, true);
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

    // The subpaths of the outline.
    void outline(const Outline& outline)
    {
        std::string& s = content_.text();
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
        content_.text() += "q\n";
        saved_.push_back(state_);
    }
    void restore()
    {
        content_.text() += "Q\n";
        state_ = saved_.back();
        saved_.pop_back();
    }

    Document& doc_;
    PdfFile file_;
    // Numbered in the order the file has always had: the first chunk of
    // the content is object 4.
    const int catalog_, pages_, page_;
    ChunkedContent content_;
    PdfFonts fonts_;
    PdfImages images_{file_};
    GraphicsState state_;
    std::vector<GraphicsState> saved_;
    std::map<std::string, ColorSpace> color_spaces_;
};

} // namespace

void write_pdf(Document& document, const HostRect& frame, std::ostream& out)
{
    PdfPlateWriter(document, out).write(pdf_page(document, frame));
}

void write_pdf(Document& document, std::ostream& out) { write_pdf(document, plate_frame(document), out); }

void write_pdf_file(Document& document, const std::filesystem::path& file)
{
    // Chosen before the file is touched: a plate no page holds leaves it as it was.
    PdfPage page;
    try {
        page = pdf_page(document, plate_frame(document));
    } catch (const FormatError& e) {
        throw FormatError(file.string() + ": " + e.what());
    }
    write_file(file, [&](std::ostream& out) { PdfPlateWriter(document, out).write(page); });
}

} // namespace formats
