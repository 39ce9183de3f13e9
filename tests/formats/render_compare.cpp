#include "render_compare.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_writer.h"
#include "formats/svg_reader.h"

namespace formats_test {

namespace {

// Whether p lies within the colours around (x, y) in the picture, each
// channel between the least and the most of the pixels at most one pixel
// away, give or take the threshold.  An edge that one renderer shades a
// little differently, or a pixel over, is matched; a wrong area is not.
bool within(uint32_t p, const RgbPicture& to, int x, int y)
{
    for (int shift : {0, 8, 16}) {
        int lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u < 0 || v < 0 || u >= to.width || v >= to.height) continue;
                const int c = static_cast<int>((to.at(u, v) >> shift) & 0xFF);
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
        const int c = static_cast<int>((p >> shift) & 0xFF);
        if (c < lo - kChannelThreshold || c > hi + kChannelThreshold) return false;
    }
    return true;
}

// The pixels of either picture not within the other's colours around them.
int off_pixels(const RgbPicture& a, const RgbPicture& b)
{
    if (a.width != b.width || a.height != b.height || a.width == 0) return a.width * a.height + 1;
    auto one_way = [](const RgbPicture& from, const RgbPicture& to) {
        int off = 0;
        for (int y = 0; y < from.height; ++y)
            for (int x = 0; x < from.width; ++x) off += !within(from.at(x, y), to, x, y);
        return off;
    };
    return std::max(one_way(a, b), one_way(b, a));
}

} // namespace

RenderDiff render_against_rsvg(const std::string& svg_text, const std::string& reference, const std::string& name)
{
    const auto folder = scratch_folder(name);
    const auto input = folder / "label.svg";
    std::ofstream(input, std::ios::binary) << svg_text;
    const auto drawn = folder / "reference.svg";
    std::ofstream(drawn, std::ios::binary) << (reference.empty() ? svg_text : reference);
    formats::LabelFile label = formats::read_svg(svg_text, input.string());
    const HostRect page{0, 75, 75, 0};
    {
        std::ofstream png(folder / "preview.png", std::ios::binary);
        formats::write_png(*label.document, page, png, {2, 6000});
        std::ofstream pdf(folder / "plate.pdf", std::ios::binary);
        formats::write_pdf(*label.document, page, pdf);
        std::ofstream svg(folder / "plate.svg", std::ios::binary);
        formats::write_svg(*label.document, page, svg);
    }
    EXPECT_EQ(run("rsvg-convert -z 1.5 -b white -o '" + (folder / "svg.png").string() + "' '" +
                  (folder / "plate.svg").string() + "'"),
              0);
    EXPECT_EQ(run("rsvg-convert -z 1.5 -b white -o '" + (folder / "rsvg.png").string() + "' '" + drawn.string() + "'"), 0);
    EXPECT_EQ(run("pdftoppm -r 144 -png -singlefile '" + (folder / "plate.pdf").string() + "' '" +
                  (folder / "pdf").string() + "'"),
              0);
    RenderDiff diff;
    diff.rsvg = read_png(folder / "rsvg.png");
    diff.preview = read_png(folder / "preview.png");
    diff.pdf = read_png(folder / "pdf.png");
    diff.pixels = diff.rsvg.width * diff.rsvg.height;
    diff.preview_off = off_pixels(diff.rsvg, diff.preview);
    diff.pdf_off = off_pixels(diff.rsvg, diff.pdf);
    diff.svg = read_png(folder / "svg.png");
    diff.svg_off = off_pixels(diff.rsvg, diff.svg);
    return diff;
}

} // namespace formats_test
