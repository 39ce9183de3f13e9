// Reading an AFM file into the widths of WinAnsiEncoding.
#include "simhost/document/font_metrics.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

namespace simhost {

namespace {

// The glyph names of WinAnsiEncoding from code 32 on; null where the
// encoding maps nothing.
constexpr const char* kWinAnsi[224] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven",
    "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
    "at", "A", "B", "C", "D", "E", "F", "G",
    "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    "grave", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde", nullptr,
    "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", nullptr, "Zcaron", nullptr,
    nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",
    "tilde", "trademark", "scaron", "guilsinglright", "oe", nullptr, "zcaron", "Ydieresis",
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",
    "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// What one metrics line gives for a glyph. has_box tells a box that was read from the zeros left
// where a line has none.
struct Glyph {
    double width = 0;
    double bottom = 0, top = 0; // of its bounding box
    bool has_box = false;
};

// Strips carriage returns too, so a file with CRLF line ends reads like one with plain newlines.
std::string trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    // Blank input has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// One "C code ; WX width ; N name ; B llx lly urx ury ;" line.
bool parse_char_metrics(const std::string& line, std::string& name, Glyph& glyph)
{
    // The fields may come in any order, and those with other keys are skipped. For example, "C 100
    // ; WX 556 ; N d ; B 35 -15 499 718 ;" gives the name d, width 556, bottom -15 and top 718.
    bool has_width = false;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ';')) {
        std::istringstream words(trim(field));
        std::string key;
        words >> key;
        if (key == "WX" || key == "W0X") {
            // A width that does not parse leaves this false, so the whole line is dropped instead
            // of giving a glyph of width 0.
            has_width = static_cast<bool>(words >> glyph.width);
        } else if (key == "N") {
            words >> name;
        } else if (key == "B") {
            double llx, lly, urx, ury;
            // A box counts only when all four numbers are read. The horizontal pair is read just
            // to reach the vertical values in their order.
            if (words >> llx >> lly >> urx >> ury) {
                glyph.bottom = lly;
                glyph.top = ury;
                glyph.has_box = true;
            }
        }
    }
    // The box is optional here, since it matters only for "d" and "p", and only when the file
    // lacks an ascender or descender.
    return has_width && !name.empty();
}

// Being noreturn, it lets read_font_metrics use a pointer or value straight after the check that
// calls this.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why)
{
    throw FontMetricsError("cannot read the text font's metrics from " + file.string() + ": " + why +
                           " (install the Debian package fonts-urw-base35, or set TESSARION_FONT_METRICS to a "
                           "Helvetica-compatible AFM file)");
}

} // namespace

// Sums the widths byte by byte, then scales from 1000 units of the em to the size. Two characters
// of width 556 at size 12 give 1112 * 12 / 1000 = 13.344 points.
double FontMetrics::advance(std::string_view characters, double size) const
{
    double total = 0;
    // Where char is signed, a byte from 128 up would be a negative index without the cast.
    for (const char c : characters) total += widths[static_cast<unsigned char>(c)];
    return total * size / 1000.0;
}

// Collects the glyphs by name in one pass over the file, then maps them to byte codes through
// kWinAnsi. The code on each metrics line is not used, because it follows the font's own encoding.
FontMetrics read_font_metrics(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) fail(file, "the file cannot be opened");

    FontMetrics metrics;
    metrics.font_name = "Helvetica";
    // Zero also stands for "not given": a missing or unreadable value stays 0 and is replaced from
    // the glyph boxes below.
    double ascender = 0, descender = 0;
    std::unordered_map<std::string, Glyph> glyphs;
    bool started = false, in_char_metrics = false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        // The very first line must carry the key, so even a blank line ahead of it is refused.
        if (!started) {
            if (key != "StartFontMetrics") fail(file, "it is not an AFM file");
            started = true;
        } else if (key == "StartCharMetrics") {
            in_char_metrics = true;
        } else if (key == "EndCharMetrics") {
            in_char_metrics = false;
        } else if (in_char_metrics && key == "C") {
            std::string name;
            Glyph glyph;
            // emplace keeps the first glyph when a name appears twice.
            if (parse_char_metrics(line, name, glyph)) glyphs.emplace(std::move(name), glyph);
        } else if (key == "FontName") {
            // Takes the rest of the line and not just the next word, so a name with spaces stays
            // whole.
            metrics.metrics_name = trim(line.substr(line.find("FontName") + 8));
        } else if (key == "Ascender") {
            words >> ascender;
        } else if (key == "Descender") {
            words >> descender;
        }
    }
    // Reached with started unset only if not a single line could be read, as any first line either
    // sets it or fails.
    if (!started) fail(file, "the file is empty");
    if (glyphs.empty()) fail(file, "it holds no character metrics");

    // Codes below 32, null entries and names the file does not hold keep the width 0. A name
    // listed twice serves both codes: "space" gives 32 and 160 the same width, "hyphen" 45 and
    // 173.
    for (int code = 32; code < 256; ++code) {
        const char* name = kWinAnsi[code - 32];
        if (!name) continue;
        const auto glyph = glyphs.find(name);
        if (glyph != glyphs.end()) metrics.widths[code] = glyph->second.width;
    }

    // Some files leave Ascender and Descender at 0; the AFM format defines
    // them as the top of "d" and the bottom of "p", so take those then.
    auto box_of = [&](const char* name) -> const Glyph* {
        // The pointer handed out leads into glyphs, which does not change any more at this point.
        const auto glyph = glyphs.find(name);
        return glyph != glyphs.end() && glyph->second.has_box ? &glyph->second : nullptr;
    };
    if (ascender == 0) {
        const Glyph* d = box_of("d");
        if (!d) fail(file, "it gives no Ascender and no box for \"d\"");
        ascender = d->top;
    }
    if (descender == 0) {
        const Glyph* p = box_of("p");
        if (!p) fail(file, "it gives no Descender and no box for \"p\"");
        descender = p->bottom;
    }
    // Callers can rely on ascent being greater than descent in what is returned.
    if (ascender <= descender) fail(file, "its ascender does not lie above its descender");
    metrics.ascent = ascender;
    metrics.descent = descender;
    return metrics;
}

const FontMetrics& text_font()
{
    static bool told = false;
    try {
        // If the reading throws, the static stays uninitialized and the next call tries again, so
        // a file put in place later is still found. After a success the file is not read again.
        static const FontMetrics font = [] {
            // A variable that is set but empty counts as not set.
            const char* chosen = std::getenv("TESSARION_FONT_METRICS");
            return read_font_metrics(chosen && *chosen ? chosen : kDefaultFontMetricsFile);
        }();
        return font;
    } catch (const FontMetricsError& error) {
        // Suite functions turn exceptions into error codes; say why once
        // where a person will see it.
        if (!told) std::cerr << "tessarion host: " << error.what() << '\n';
        told = true;
        // Each failing call throws, also when the message has already been written.
        throw;
    }
}

} // namespace simhost
