#include "render_compare.h"

#include <fstream>

#include <gtest/gtest.h>

#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_reader.h"

namespace formats_test {

namespace {

int off_pixels(const RgbPicture& a, const RgbPicture& b)
{
    if (a.width != b.width || a.height != b.height || a.width == 0) return a.width * a.height + 1;
    int off = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            if (d > kChannelThreshold || d < -kChannelThreshold) {
                ++off;
                break;
            }
        }
    return off;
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
    }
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
    return diff;
}

} // namespace formats_test
