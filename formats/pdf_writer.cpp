#include "formats/pdf_writer.h"

#include <fstream>
#include <map>
#include <vector>

#include "formats/format_error.h"
#include "formats/out/art_view.h"
#include "formats/out/write_file.h"
#include "formats/out/ink.h"
#include "formats/out/plate_frame.h"
#include "formats/out/text_access.h"
#include "formats/pdf/deflate_buffer.h"
#include "formats/pdf/pdf_file.h"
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

class PlateWriter {
public:
    PlateWriter(Document& document, std::ostream& out) : doc_(document), file_(out) {}

    void write()
    {
        const HostRect frame = plate_frame(doc_);
        const double width = frame.right - frame.left, height = frame.top - frame.bottom;
        const int catalog = file_.reserve(), pages = file_.reserve(), page = file_.reserve();
        const int contents = file_.reserve(), font = file_.reserve();

        std::string& s = content_.text();
        // The plate's frame at the page's origin.
        s += "1 0 0 1 ";
        append_number(s, -frame.left);
        s += ' ';
        append_number(s, -frame.bottom);
        s += " cm\n";
        for (const auto& layer : doc_.layers()) {
            if (layer->hidden) continue;
            for (Art* art = layer->root->first_child; art; art = art->next) draw(*art);
        }
        file_.write_stream(contents, "", content_.finish());

        std::string color_spaces;
        for (const auto& [key, entry] : color_spaces_) color_spaces += entry.resource + " " + entry.array + " ";
        std::string media = "[0 0 " + number(width) + " " + number(height) + "]";
        file_.write_object(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox " + media +
                                     " /Contents " + ref(contents) + " /Resources << /ColorSpace << " +
                                     color_spaces + ">> /Font << /F1 " + ref(font) + " >> >> >>");
        file_.write_object(font, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        file_.write_object(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
        file_.write_object(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
        file_.finish(catalog);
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
        cs.array = "[/Separation " + name(ink_name) + " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [" +
                   number(c1.cyan) + " " + number(c1.magenta) + " " + number(c1.yellow) + " " + number(c1.black) +
                   "] /N 1 >>]";
        return color_spaces_.emplace(key, std::move(cs)).first->second.resource;
    }

    // The operators that set the color (stroke: the upper-case ones).
    std::string color_operators(const HostColor& color, bool stroke)
    {
        const Ink ink = ink_of(doc_, color);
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

    void set_fill(const HostColor& color)
    {
        std::string op = color_operators(color, false);
        if (op != state_.fill) {
            content_.text() += op + '\n';
            state_.fill = std::move(op);
        }
    }

    void set_stroke(const HostPathStyle& style)
    {
        std::string& s = content_.text();
        std::string op = color_operators(style.stroke.color, true);
        if (op != state_.stroke) {
            s += op + '\n';
            state_.stroke = std::move(op);
        }
        if (style.stroke.width != state_.width) {
            append_number(s, style.stroke.width);
            s += " w\n";
            state_.width = style.stroke.width;
        }
        if (style.stroke.cap != state_.cap) {
            s += std::to_string(style.stroke.cap) + " J\n";
            state_.cap = style.stroke.cap;
        }
        if (style.stroke.join != state_.join) {
            s += std::to_string(style.stroke.join) + " j\n";
            state_.join = style.stroke.join;
        }
        if (style.stroke.join == 0 && style.stroke.miter_limit != state_.miter && style.stroke.miter_limit >= 1) {
            append_number(s, style.stroke.miter_limit);
            s += " M\n";
            state_.miter = style.stroke.miter_limit;
        }
        std::string dash = "[";
        for (int i = 0; i < std::min<int32_t>(style.stroke.dash.count, kHostMaxDashes); ++i) {
            if (i) dash += ' ';
            append_number(dash, style.stroke.dash.array[i]);
        }
        dash += "] ";
        append_number(dash, style.stroke.dash.count > 0 ? style.stroke.dash.offset : 0);
        dash += " d";
        if (dash != state_.dash) {
            s += dash + '\n';
            state_.dash = std::move(dash);
        }
    }

    void outline(const Art& path)
    {
        const auto& segments = path.segments;
        if (segments.empty()) return;
        std::string& s = content_.text();
        auto point = [&](HostPoint p) {
            append_number(s, p.h);
            s += ' ';
            append_number(s, p.v);
        };
        point(segments[0].p);
        s += " m\n";
        auto edge = [&](const HostPathSegment& from, const HostPathSegment& to) {
            const bool straight = from.out.h == from.p.h && from.out.v == from.p.v && to.in.h == to.p.h &&
                                  to.in.v == to.p.v;
            if (straight) {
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
        for (std::size_t i = 1; i < segments.size(); ++i) edge(segments[i - 1], segments[i]);
        if (path.closed) {
            if (segments.size() > 1) edge(segments.back(), segments.front());
            s += "h\n";
        }
    }

    // The subpaths of a path or of every path of a compound path.
    void outlines(const Art& art)
    {
        if (art.type == kHostPathArt) {
            outline(art);
        } else if (art.type == kHostCompoundPathArt) {
            for (const Art* child = art.first_child; child; child = child->next)
                if (child->type == kHostPathArt) outline(*child);
        }
    }

    void paint(const Art& art)
    {
        const HostPathStyle& style = style_of(art);
        const bool fill = style.fill_paint && ink_of(doc_, style.fill.color).kind != Ink::Kind::None;
        const bool stroke = style.stroke_paint && style.stroke.width > 0 &&
                            ink_of(doc_, style.stroke.color).kind != Ink::Kind::None;
        if (!fill && !stroke) return;
        if (fill) set_fill(style.fill.color);
        if (stroke) set_stroke(style);
        outlines(art);
        const char* op = fill && stroke ? (style.even_odd ? "B*" : "B") : fill ? (style.even_odd ? "f*" : "f") : "S";
        content_.text() += op;
        content_.text() += '\n';
        content_.flush_if_large();
    }

    void text(const Art& art)
    {
        const TextView view = text_view(art);
        if (view.runs.empty()) return;
        std::string& s = content_.text();
        s += "BT\n";
        const HostMatrix& m = view.matrix;
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            append_number(s, v);
            s += ' ';
        }
        s += "Tm\n";
        for (const auto& run : view.runs) {
            const bool fill = run.style.fill_paint && ink_of(doc_, run.style.fill.color).kind != Ink::Kind::None;
            const bool stroke = run.style.stroke_paint && run.style.stroke.width > 0 &&
                                ink_of(doc_, run.style.stroke.color).kind != Ink::Kind::None;
            if (fill) set_fill(run.style.fill.color);
            if (stroke) set_stroke(run.style);
            // Render mode 3 draws nothing but still advances, so later runs
            // stand where they would.
            s += std::string(fill && stroke ? "2" : fill ? "0" : stroke ? "1" : "3") + " Tr\n/F1 ";
            append_number(s, run.size);
            s += " Tf\n" + literal_string(win_ansi(run.characters)) + " Tj\n";
        }
        s += "ET\n";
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

    void draw(const Art& art)
    {
        if (art.attributes & kHostArtHidden) return;
        switch (art.type) {
        case kHostGroupArt: {
            const Art* clip = clip_member(art);
            if (clip) {
                save();
                outlines(*clip);
                content_.text() += style_of(*clip).even_odd ? "W* n\n" : "W n\n";
            }
            for (const Art* child = art.first_child; child; child = child->next)
                if (child != clip) draw(*child);
            if (clip) restore();
            break;
        }
        case kHostPathArt:
        case kHostCompoundPathArt:
            if (!style_of(art).clip) paint(art);
            break;
        case kHostTextArt: text(art); break;
        case kHostPluginArt:
            if (art.result) draw(*art.result);
            break;
        default: break; // placed images are the platemaker's own links
        }
    }

    Document& doc_;
    PdfFile file_;
    DeflateBuffer content_;
    GraphicsState state_;
    std::vector<GraphicsState> saved_;
    std::map<std::string, ColorSpace> color_spaces_;
};

} // namespace

void write_pdf(Document& document, std::ostream& out)
{
    PlateWriter writer(document, out);
    writer.write();
}

void write_pdf_file(Document& document, const std::filesystem::path& file)
{
    write_file(file, [&](std::ostream& out) { write_pdf(document, out); });
}

} // namespace formats
