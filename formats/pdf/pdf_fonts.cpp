/*
 * Shows glyph runs as PDF text and embeds the fonts they use as subsets. show() appends text
 * operators to the content and, through use(), records the glyphs and their characters by face;
 * write() later turns these records into font objects. write() must come after the last show() and
 * before the PDF file is finished, since use() only reserves the object numbers. Glyph ids serve
 * as the codes in the content and stay the same in the subset.
 */
#include "formats/pdf/pdf_fonts.h"

#include <hb-subset.h>
#include <libdeflate.h>

#include <cmath>
#include <memory>

#include "formats/format_error.h"
#include "formats/pdf/pdf_syntax.h"
#include "simhost/fonts/system/run_shaping.h"

namespace formats::pdf {

namespace {

using simhost::fonts::FontFace;

std::string ref(int n) { return std::to_string(n) + " 0 R"; }

std::string deflate(std::string_view data)
{
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
    if (size == 0) throw FormatError("cannot compress a font for the PDF");
    out.resize(size);
    return out;
}

// Fills four hex digits from the right: 0x2A gives 002A. Bits above the low 16 are dropped, so
// values must be below 0x10000.
std::string hex4(unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i, value >>= 4) s[static_cast<std::size_t>(i)] = digits[value & 15];
    return s;
}

// The characters as UTF-16BE hex, what a ToUnicode map gives.
std::string utf16_hex(const std::string& utf8)
{
    std::string out;
    for (const auto& c : simhost::fonts::decode_utf8(utf8)) {
        if (c.code >= 0x10000) {
            // Characters past the 16-bit range become a surrogate pair: U+1F600 less 0x10000 is
            // F600, whose upper bits 3D and lower ten bits 200 give D83D and DE00.
            const char32_t v = c.code - 0x10000;
            out += hex4(0xD800 + static_cast<unsigned>(v >> 10)) + hex4(0xDC00 + static_cast<unsigned>(v & 0x3FF));
        } else {
            out += hex4(static_cast<unsigned>(c.code));
        }
    }
    return out;
}

std::string to_unicode_map(const std::map<std::uint32_t, std::string>& glyphs)
{
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<std::uint32_t, std::string>> named;
    for (const auto& [glyph, text] : glyphs)
        if (!text.empty()) named.emplace_back(glyph, utf16_hex(text));
    // A CMap block may hold at most 100 entries, so 250 glyphs make blocks of 100, 100 and 50.
    for (std::size_t i = 0; i < named.size(); i += 100) {
        const std::size_t n = std::min<std::size_t>(100, named.size() - i);
        cmap += std::to_string(n) + " beginbfchar\n";
        for (std::size_t k = i; k < i + n; ++k)
            cmap += "<" + hex4(named[k].first) + "> <" + named[k].second + ">\n";
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

// Six capitals from the glyph set: the subset's tag before its name.
std::string subset_tag(const FontFace& face, const std::map<std::uint32_t, std::string>& glyphs)
{
    // Hashes the PostScript name and the glyph ids, which the map yields in ascending order, so
    // the same name and glyph set give the same tag.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (char c : face.postscript_name) mix(static_cast<unsigned char>(c));
    for (const auto& entry : glyphs) mix(entry.first);
    std::string tag;
    for (int i = 0; i < 6; ++i, h /= 26) tag += static_cast<char>('A' + h % 26);
    return tag;
}

// Puts a hyphen for bytes that cannot stand plainly in a PDF name, such as spaces, delimiters and
// non-ASCII: Foo Bar(1) becomes Foo-Bar-1-.
std::string pdf_name(const std::string& name)
{
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 32 && u < 127 && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos) out += c;
        else out += '-';
    }
    return out.empty() ? "Font" : out;
}

bool has_table(hb_face_t* face, hb_tag_t tag)
{
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    const bool present = hb_blob_get_length(blob) > 0;
    hb_blob_destroy(blob);
    return present;
}

} // namespace

const std::string& PdfFonts::use(const FontFace& face, std::uint32_t glyph, const std::string& text)
{
    // Faces are told apart by address and read again in write(), so they must stay alive until
    // then.
    Used& used = fonts_[&face];
    // An empty resource marks a face seen for the first time. Its entry is already counted, so the
    // first font is /T1.
    if (used.resource.empty()) {
        used.resource = "/T" + std::to_string(fonts_.size());
        used.object = file_.reserve();
    }
    auto [at, added] = used.glyphs.emplace(glyph, text);
    // A glyph keeps the first non-empty text it was used with; later, different text is ignored.
    if (!added && at->second.empty()) at->second = text;
    return used.resource;
}

// Gathers upright glyphs into TJ arrays of hex strings and spacing, kept open while face and line
// stay the same. line_x and line_y are the start of the line as Td or Tm last set it, pen_x and
// pen_y the place a reader's pen has reached. The cursor must match the text object in content;
// the face is not carried between calls, so a run sets its font anew.
void PdfFonts::show(std::string& content, const PlateGlyphRun& run, Cursor& cursor)
{
    const double size = run.run->size;
    const FontFace* face = nullptr;
    bool in_array = false, in_string = false;
    double& line_x = cursor.line_x;
    double& line_y = cursor.line_y;
    double& pen_x = cursor.pen_x;
    double& pen_y = cursor.pen_y;
    auto close_string = [&] {
        if (in_string) content += '>';
        in_string = false;
    };
    auto close_array = [&] {
        close_string();
        if (in_array) content += "] TJ\n";
        in_array = false;
    };
    constexpr double tolerance = 1e-4; // points
    auto set_matrix = [&](const HostMatrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            append_number(content, v);
            content += ' ';
        }
        content += "Tm\n";
    };
    for (const PlateGlyph& glyph : run.glyphs) {
        // A face that may not be embedded is drawn as outlines instead
        // (glyph_outlines.h); the glyphs after it keep their places.
        if (!glyph.face->embeddable()) continue;
        const std::string& resource = use(*glyph.face, glyph.glyph, glyph.text);
        if (glyph.rotate != 0 || cursor.turned) {
            // Tf and Tm cannot stand inside an array, so it is closed first.
            close_array();
            if (glyph.face != face) {
                content += resource + ' ';
                append_number(content, size);
                content += " Tf\n";
                face = glyph.face;
            }
            if (glyph.rotate != 0) {
                // The glyph's own matrix: turned about its origin, then the text's.
                const double a = glyph.rotate * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
                const HostMatrix& m = cursor.matrix;
                // With the identity as the text's matrix, 90 degrees at (30, 40) gives 0 1 -1 0 30
                // 40.
                const HostMatrix turned{static_cast<HostReal>(c * m.a + s * m.c), static_cast<HostReal>(c * m.b + s * m.d),
                                        static_cast<HostReal>(-s * m.a + c * m.c), static_cast<HostReal>(-s * m.b + c * m.d),
                                        static_cast<HostReal>(glyph.x * m.a + glyph.y * m.c + m.tx),
                                        static_cast<HostReal>(glyph.x * m.b + glyph.y * m.d + m.ty)};
                set_matrix(turned);
                content += '<' + hex4(glyph.glyph) + "> Tj\n";
                cursor.turned = true;
                continue;
            }
            // Back to the text's matrix, its line at the origin.
            set_matrix(cursor.matrix);
            // Tm puts both line start and pen at the matrix's origin, so the tracked positions
            // must follow, or the next Td would be wrong.
            line_x = line_y = pen_x = pen_y = 0;
            cursor.turned = false;
        }
        if (glyph.face != face) {
            close_array();
            content += resource + ' ';
            append_number(content, size);
            content += " Tf\n";
            face = glyph.face;
        }
        const bool moved_off_line = std::abs(glyph.y - pen_y) > tolerance;
        // A change of line needs Td. Along the line it is used only when no array is open, as
        // inside one a number closes the gap.
        if (moved_off_line || (!in_array && std::abs(glyph.x - pen_x) > tolerance)) {
            // Td moves from the start of the last line the text object set.
            close_array();
            append_number(content, glyph.x - line_x);
            content += ' ';
            append_number(content, glyph.y - line_y);
            content += " Td\n";
            line_x = pen_x = glyph.x;
            line_y = pen_y = glyph.y;
        }
        if (!in_array) {
            content += '[';
            in_array = true;
        }
        if (std::abs(glyph.x - pen_x) > tolerance) {
            close_string();
            // TJ numbers are thousandths of the font size, subtracted from the pen position: at
            // size 10 a gap of 2 points is written as -200, which moves right.
            append_number(content, -(glyph.x - pen_x) * 1000 / size);
        }
        if (!in_string) {
            content += '<';
            in_string = true;
        }
        content += hex4(glyph.glyph);
        // The pen advances by the same width that write_font() puts in /W, which readers go by;
        // another source would make the gaps wrong. A width of 600 at size 10 moves it by 6.
        pen_x = glyph.x + width(*glyph.face, glyph.glyph) * size / 1000;
    }
    close_array();
}

double PdfFonts::width(const FontFace& face, std::uint32_t glyph)
{
    // The advance has to be in font units here: 1024 of 2048 per em make 500.
    return hb_font_get_glyph_h_advance(face.hb_font, glyph) * 1000.0 / face.units_per_em;
}

// Answers the inside of a font resource dictionary, for example /T1 5 0 R, or nothing when no
// glyph was shown. Once fonts are written, a second call throws, as their objects are taken.
std::string PdfFonts::write()
{
    std::string entries;
    for (const auto& [face, used] : fonts_) {
        write_font(*face, used);
        entries += used.resource + " " + ref(used.object) + " ";
    }
    return entries;
}

void PdfFonts::write_font(const FontFace& face, const Used& used)
{
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) throw FormatError("cannot subset the font " + face.file);
    hb_set_t* glyphs = hb_subset_input_glyph_set(input);
    // Glyph 0 is the missing-glyph shape, which a font program must have even when no text uses
    // it.
    hb_set_add(glyphs, 0);
    for (const auto& entry : used.glyphs) hb_set_add(glyphs, entry.first);
    // Ids kept: the content streams already name the glyphs by them.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NAME_LEGACY);
    hb_face_t* subset = hb_subset_or_fail(face.hb_face, input);
    // Freed before the check so that a failed subset does not leak it; the glyphs set belongs to
    // it and goes too.
    hb_subset_input_destroy(input);
    if (!subset) throw FormatError("cannot subset the font " + face.file);
    hb_blob_t* blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    const std::string program = deflate(std::string_view(data, length));
    hb_blob_destroy(blob);
    // A glyf table means TrueType outlines. The choice must agree throughout: the program's
    // /Subtype, /FontFile2 or /FontFile3, the CID font's subtype and /CIDToGIDMap.
    const bool truetype = has_table(subset, HB_TAG('g', 'l', 'y', 'f'));
    hb_face_destroy(subset);

    const int program_object = file_.reserve(), descriptor = file_.reserve(), cid_font = file_.reserve(),
              to_unicode = file_.reserve();
    file_.write_stream(program_object, truetype ? "" : "/Subtype /OpenType", program);

    const std::string name = subset_tag(face, used.glyphs) + "+" + pdf_name(face.postscript_name);
    const double em = face.units_per_em;
    auto per_mille = [em](double v) { return number(v * 1000 / em); };
    FT_Face ft = face.ft;
    // In PDF, 4 is the Symbolic flag and 64 the Italic one, so an italic face gets 68.
    const int flags = 4 | (ft->style_flags & FT_STYLE_FLAG_ITALIC ? 64 : 0);
    file_.write_object(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags " + std::to_string(flags) +
                                       " /FontBBox [" + per_mille(ft->bbox.xMin) + " " + per_mille(ft->bbox.yMin) +
                                       " " + per_mille(ft->bbox.xMax) + " " + per_mille(ft->bbox.yMax) +
                                       "] /ItalicAngle 0 /Ascent " + number(face.ascent * 1000) + " /Descent " +
                                       number(face.descent * 1000) + " /CapHeight " + number(face.ascent * 1000) +
                                       " /StemV 80 " + (truetype ? "/FontFile2 " : "/FontFile3 ") +
                                       ref(program_object) + " >>");
    std::string widths = "[";
    // Each used glyph has its own entry, such as 36 [500]; with /DW 0 a glyph missing here would
    // not advance the pen.
    for (const auto& entry : used.glyphs)
        widths += std::to_string(entry.first) + " [" + number(width(face, entry.first)) + "] ";
    widths += "]";
    file_.write_object(cid_font, std::string("<< /Type /Font /Subtype ") +
                                     (truetype ? "/CIDFontType2" : "/CIDFontType0") + " /BaseFont /" + name +
                                     " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                     " /FontDescriptor " + ref(descriptor) + " /DW 0 /W " + widths +
                                     (truetype ? " /CIDToGIDMap /Identity" : "") + " >>");
    file_.write_stream(to_unicode, "", deflate(to_unicode_map(used.glyphs)));
    // Written under the number use() reserved, which the page's font entry names. Identity-H takes
    // each two-byte code in the content as a CID, here the glyph id.
    file_.write_object(used.object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                                        " /Encoding /Identity-H /DescendantFonts [" + ref(cid_font) +
                                        "] /ToUnicode " + ref(to_unicode) + " >>");
}

} // namespace formats::pdf
