/*
 * Turns a byte string into SVG text by letting the bytes choose shapes, numbers and paints in
 * reading order. LabelWriter draws its bytes from one Bytes reader and appends to one output
 * string: first the size, swatches and die, then elements until the bytes or the element limit run
 * out, then the closing tags. Because the bytes are consumed in order, the same input gives the
 * same file, and adding or moving a read changes what later bytes mean. Counters for open groups
 * and ids keep the tags balanced and the ids distinct.
 */
#include "fuzz/generated_label.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace fuzz {

namespace {

// Counts turns of the loop in write(), so a closed group or a choice that adds nothing uses one up
// too.
constexpr int kMaxElements = 48;
// Limits the groups element() opens; the layer groups around them are not counted.
constexpr int kMaxDepth = 6;
constexpr double kDieLeft = 10, kDieTop = 10;

// The bytes in order; past the end every byte reads as 0, so a short
// input still makes a whole file.
class Bytes {
public:
    explicit Bytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return at_ >= bytes_.size(); }
    int next() { return done() ? 0 : bytes_[at_++]; }
    // The result lies in 0 to n - 1, and n must be above zero. Once the bytes are used up it is 0,
    // so the first case of a choice is what a short input falls into.
    int below(int n) { return next() % n; }

private:
    std::span<const uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Pieces in a braced list are made left to right, so the bytes are read in
// the order the file is written whatever the compiler.
std::string join(std::initializer_list<std::string> pieces)
{
    std::string text;
    for (const auto& piece : pieces) text += piece;
    return text;
}

std::string number(double value)
{
    char text[32];
    // Six significant digits in the shortest form, so 1e30 becomes "1e+30" and the text fits the
    // buffer with room to spare, however large the value.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Values no label should hold but a file may: the job must survive them.
// None past 1e30: nearer the largest real, a text's bounds or a die's
// copies run past it, a plate whose size is no number, which the reader
// does not refuse yet; raw SVG inputs still reach there.
constexpr double kOddValues[] = {0, -0.0, 1e-30, 1e6, -1e6, 1e20, 1e30, -1e30};

class LabelWriter {
public:
    explicit LabelWriter(std::span<const uint8_t> bytes) : in_(bytes) {}

    // Call it once per writer, since the output and the counters are not reset. Empty input gives
    // a 20 by 20 die on a 40 by 40 page, with no layers and no elements.
    std::string write()
    {
        // Starting at 20 keeps the die from having no area; the largest side is 275.
        die_width_ = 20 + in_.next();
        die_height_ = 20 + in_.next();
        // 0 writes no layers, 1 writes Die and Art, and 2 adds a third one after them that is
        // hidden or locked.
        const int layers = in_.below(3);
        const double width = die_width_ + 2 * kDieLeft, height = die_height_ + 2 * kDieTop;
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""
                " xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\""
                " xmlns:tessarion=\"urn:tessarion:svg:1\" width=\"" +
                number(width) + "pt\" height=\"" + number(height) + "pt\" viewBox=\"0 0 " + number(width) + " " +
                number(height) + "\">\n";
        swatches();
        if (layers > 0) out_ += "<g inkscape:groupmode=\"layer\" inkscape:label=\"Die\">\n";
        // The die is written outside element(), so it is there even when no bytes remain. Its id
        // cannot clash with the generated ones, which are "e" and a number.
        out_ += "<rect id=\"die\" x=\"" + number(kDieLeft) + "\" y=\"" + number(kDieTop) + "\" width=\"" +
                number(die_width_) + "\" height=\"" + number(die_height_) +
                "\" fill=\"none\" stroke=\"#000\" tessarion:stroke=\"registration\" stroke-width=\"0.5\"/>\n";
        if (layers > 0) out_ += "</g>\n<g inkscape:groupmode=\"layer\" inkscape:label=\"Art\">\n";
        // The end of the bytes is tested between elements: one that has begun is completed with
        // zeros.
        for (int i = 0; i < kMaxElements && !in_.done(); ++i) element();
        // Groups still open must be closed before the Art layer, or the next closing tag would end
        // a group instead of the layer.
        for (; depth_ > 0; --depth_) out_ += "</g>\n";
        if (layers > 0) out_ += "</g>\n";
        if (layers == 2) {
            // Art on a hidden layer does not print; on a locked one it stays put.
            out_ += in_.below(2) ? "<g inkscape:groupmode=\"layer\" style=\"display:none\">"
                                 : "<g inkscape:groupmode=\"layer\" sodipodi:insensitive=\"true\">";
            out_ += join({"<rect x=\"", x(), "\" y=\"", y(), "\" width=\"", length(), "\" height=\"", length(), "\"",
                          paint(), "/></g>\n"});
        }
        out_ += "</svg>\n";
        return out_;
    }

private:
    // Two spot inks, a process swatch and a gradient that is not a swatch.
    void swatches()
    {
        // fill() and stroke() refer to these ids by name, so renaming one here means changing it
        // there. No bytes are read for them.
        out_ += "<defs>\n"
                "<linearGradient id=\"spot0\" inkscape:swatch=\"solid\" inkscape:label=\"PANTONE 185 C\" "
                "tessarion:spot=\"true\"><stop offset=\"0\" style=\"stop-color:#e4002b icc-color(cmyk, 0, 0.91, "
                "0.76, 0)\"/></linearGradient>\n"
                "<linearGradient id=\"spot1\" inkscape:swatch=\"solid\" inkscape:label=\"Gold\" "
                "tessarion:spot=\"true\"><stop offset=\"0\" style=\"stop-color:device-cmyk(0 0.3 0.95 0)\"/>"
                "</linearGradient>\n"
                "<linearGradient id=\"leaf\" inkscape:swatch=\"solid\"><stop offset=\"0\" "
                "style=\"stop-color:device-cmyk(0.65 0 1 0.1)\"/></linearGradient>\n"
                "<linearGradient id=\"fade\"><stop offset=\"0\" stop-color=\"#00f\"/><stop offset=\"1\" "
                "stop-color=\"#fff\"/></linearGradient>\n"
                "</defs>\n";
    }

    // Maps 32 to 0 and 224 to the full extent, so with an extent of 120 the byte 128 gives 60,
    // byte 0 gives -20 and 254 gives 138.75. Byte 255 reads one more byte to pick from kOddValues,
    // which ignores the extent.
    double scaled(int byte, double extent)
    {
        if (byte == 255) return kOddValues[in_.below(static_cast<int>(std::size(kOddValues)))];
        return (byte - 32) / 192.0 * extent; // mostly inside, sometimes a little beyond
    }
    std::string x() { return number(kDieLeft + scaled(in_.next(), die_width_)); }
    std::string y() { return number(kDieTop + scaled(in_.next(), die_height_)); }
    // Bytes below 32 give a negative length, so widths and radii below zero do occur.
    std::string length() { return number(scaled(in_.next(), die_width_ / 2)); }
    std::string unit() { return number(in_.next() / 255.0); }
    std::string hex()
    {
        // Separate declarators fix the order of the three reads, which function arguments would
        // not. The buffer holds exactly the seven characters and the terminating zero.
        const int red = in_.next(), green = in_.next(), blue = in_.next();
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", red, green, blue);
        return text;
    }
    std::string cmyk() { return join({"device-cmyk(", unit(), " ", unit(), " ", unit(), " ", unit(), ")"}); }

    std::string fill()
    {
        switch (in_.below(8)) {
        case 0: return " fill=\"none\"";
        case 1: return " fill=\"" + hex() + "\"";
        case 2: return " fill=\"" + cmyk() + "\"";
        case 3: return " fill=\"url(#spot" + std::to_string(in_.below(2)) + ")\"";
        case 4: return " fill=\"#000\" tessarion:fill=\"registration\"";
        case 5: return in_.below(2) ? " fill=\"url(#fade)\"" : " fill=\"url(#leaf)\"";
        case 6: return " fill=\"red\" fill-rule=\"evenodd\"";
        // With no attribute the element inherits the fill of its group, which is how a fill set on
        // a group comes to show.
        default: return "";
        }
    }
    std::string stroke()
    {
        // The width is read before the kind of stroke, so its byte is spent even when no stroke is
        // written. It runs from 0 to just under 16: byte 24 gives 1.5.
        const std::string width = " stroke-width=\"" + number(in_.next() / 16.0) + "\"";
        switch (in_.below(6)) {
        case 0: return " stroke=\"none\"";
        case 1: return " stroke=\"" + hex() + "\"" + width;
        case 2: return " stroke=\"" + cmyk() + "\"" + width + " stroke-dasharray=\"2 1\"";
        case 3: return " stroke=\"#000\" tessarion:stroke=\"registration\"" + width;
        case 4: return " stroke=\"url(#spot1)\"" + width + " stroke-linecap=\"round\" stroke-linejoin=\"bevel\"";
        default: return "";
        }
    }
    std::string paint() { return join({fill(), stroke()}); }

    std::string transform()
    {
        // Cases 5 and 6 leave the element untransformed. The others include degenerate ones: a
        // scale of 0 from byte 0, and a skew of 90 degrees from byte 218.
        switch (in_.below(7)) {
        case 0: return join({" transform=\"translate(", length(), " ", length(), ")\""});
        case 1: return join({" transform=\"rotate(", number(in_.next() * 360.0 / 255), " ", x(), " ", y(), ")\""});
        case 2: return " transform=\"scale(" + number(in_.next() / 64.0) + ")\"";
        case 3:
            return join({" transform=\"matrix(", unit(), " ", unit(), " ", unit(), " ", unit(), " ", length(), " ",
                         length(), ")\""});
        case 4: return " transform=\"skewX(" + number(in_.next() - 128) + ")\"";
        default: return "";
        }
    }

    // ids_ is both the next number and the count of ids handed out so far, starting at e0.
    std::string id() { return " id=\"e" + std::to_string(ids_++) + "\""; }

    std::string points(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) text += join({i ? " " : "", x(), ",", y()});
        return text;
    }

    std::string path_data()
    {
        static constexpr std::string_view kCommands = "MLHVCSQTAZmlhvcsqtaz";
        // Path data must start with a move, so one is written before the chosen commands.
        std::string d = join({"M", x(), " ", y()});
        const int count = 1 + in_.below(10);
        for (int i = 0; i < count; ++i) {
            const char command = kCommands[static_cast<std::size_t>(in_.below(static_cast<int>(kCommands.size())))];
            d += ' ';
            d += command;
            // Setting bit 0x20 turns an ASCII capital into its small letter, so both forms share a
            // case and differ only in the letter written. Small letters are relative, yet get
            // numbers in the same page range, so such paths can wander far from the die.
            switch (command | 0x20) {
            case 'm':
            case 'l':
            case 't': d += join({x(), " ", y()}); break;
            case 'h': d += x(); break;
            case 'v': d += y(); break;
            case 'c': d += points(3); break;
            case 's':
            case 'q': d += points(2); break;
            case 'a':
                // Two radii, a rotation, two flags that must be 0 or 1, and the end point, in the
                // order an arc takes them.
                d += join({length(), " ", length(), " ", number(in_.next()), " ", std::to_string(in_.below(2)), " ",
                           std::to_string(in_.below(2)), " ", x(), " ", y()});
                break;
            default: break; // z
            }
        }
        return d;
    }

    void text()
    {
        static constexpr const char* kWords[] = {"ORCHARD", "Äpfel", "500 ml", "A &amp; B", "日本", "", "  ",
                                                 "Pure pressed juice"};
        const auto word = [&] { return kWords[in_.below(static_cast<int>(std::size(kWords)))]; };
        out_ += join({"<text", id(), " x=\"", x(), "\" y=\"", y(), "\" font-size=\"", number(1 + in_.next() / 8.0), "\"",
                      paint(), transform(), ">", word()});
        // When the bytes have run out this choice is 0 and no span is added.
        if (in_.below(2)) out_ += join({"<tspan x=\"", x(), "\" dy=\"", length(), "\"", fill(), ">", word(), "</tspan>"});
        out_ += "</text>\n";
    }

    void element()
    {
        // Polylines and polygons share two of the thirteen cases, while images get the one left
        // for default.
        switch (in_.below(13)) {
        case 0:
            out_ += join({"<rect", id(), " x=\"", x(), "\" y=\"", y(), "\" width=\"", length(), "\" height=\"", length(),
                          "\"", in_.below(3) == 0 ? " rx=\"" + length() + "\"" : "", paint(), transform(), "/>\n"});
            break;
        case 1:
            out_ += join({"<circle", id(), " cx=\"", x(), "\" cy=\"", y(), "\" r=\"", length(), "\"", paint(), "/>\n"});
            break;
        case 2:
            out_ += join({"<ellipse", id(), " cx=\"", x(), "\" cy=\"", y(), "\" rx=\"", length(), "\" ry=\"", length(),
                          "\"", paint(), transform(), "/>\n"});
            break;
        case 3:
            out_ += join({"<line", id(), " x1=\"", x(), "\" y1=\"", y(), "\" x2=\"", x(), "\" y2=\"", y(), "\"", stroke(),
                          "/>\n"});
            break;
        case 4:
        case 5: {
            const char* kind = in_.below(2) ? "polyline" : "polygon";
            out_ += join({"<", kind, id(), " points=\"", points(2 + in_.below(5)), "\"", paint(), "/>\n"});
            break;
        }
        case 6: out_ += join({"<path", id(), " d=\"", path_data(), "\"", paint(), transform(), "/>\n"}); break;
        case 7:
            // At the limit the choice is dropped and nothing is written, which keeps nesting
            // within kMaxDepth.
            if (depth_ >= kMaxDepth) break;
            out_ += join({"<g", id(), transform(), in_.below(3) == 0 ? fill() : "", ">\n"});
            ++depth_;
            break;
        case 8:
            // Without an open group, a closing tag here would end the Art layer or the whole svg
            // element too early.
            if (depth_ == 0) break;
            out_ += "</g>\n";
            --depth_;
            break;
        case 9: {
            if (depth_ >= kMaxDepth) break;
            // The clip path gets its own number and is written just before the group that names
            // it. That group counts in depth_ like a plain one, so case 8 closes either kind.
            const std::string clip = "clip" + std::to_string(clips_++);
            const std::string shape =
                in_.below(2) ? join({"<rect x=\"", x(), "\" y=\"", y(), "\" width=\"", length(), "\" height=\"", length(), "\"/>"})
                             : join({"<circle cx=\"", x(), "\" cy=\"", y(), "\" r=\"", length(), "\"/>"});
            out_ += join({"<clipPath id=\"", clip, "\">", shape, "</clipPath>\n<g", id(), " clip-path=\"url(#", clip, ")\">\n"});
            ++depth_;
            break;
        }
        case 10: text(); break;
        case 11:
            // Earlier elements only, but an open group among them makes a
            // cycle, which the reader refuses.
            if (ids_ == 0) break;
            out_ += join({"<use", id(), " href=\"#e", std::to_string(in_.below(ids_)), "\" x=\"", length(), "\" y=\"",
                          length(), "\"/>\n"});
            break;
        default:
            out_ += join({"<image", id(), " href=\"logo.png\" x=\"", x(), "\" y=\"", y(), "\" width=\"", length(),
                          "\" height=\"", length(), "\"/>\n"});
            break;
        }
    }

    Bytes in_;
    std::string out_;
    double die_width_ = 0, die_height_ = 0;
    // depth_ goes up and down with the groups element() opens and closes; the other two only grow,
    // so no id is given twice.
    int depth_ = 0, ids_ = 0, clips_ = 0;
};

} // namespace

std::string generated_label(std::span<const uint8_t> bytes) { return LabelWriter(bytes).write(); }

} // namespace fuzz
