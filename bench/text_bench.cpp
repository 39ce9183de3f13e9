// Reading and writing a label of 500 text objects in six faces and three
// scripts: the cost of looking the fonts up, shaping every run and
// embedding the subsets.  The first read is measured alone, before any
// font is loaded or any run shaped (the cold figure); the next ones find
// the faces and the shaped runs kept.  Then the PDF and the preview.
//
//     build/bench/bench_text
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_reader.h"

namespace {

constexpr int kTexts = 500;

std::string text_label()
{
    static const char* faces[] = {
        "font-family:'DejaVu Serif';font-weight:bold", "font-family:'Noto Sans';font-style:italic",
        "font-family:'Noto Sans'", "font-family:'Noto Sans CJK JP'", "font-family:'DejaVu Sans'",
        "font-family:'DejaVu Sans';font-weight:bold"};
    static const char* lines[] = {"Ingredients %d: wheat flour, sugar", "Συστατικά %d: αλεύρι, ζάχαρη",
                                  "原材料 %d: 小麦粉、砂糖", "Net wt. %d g — best before"};
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"2000\">\n"
           "<rect id=\"die\" x=\"1\" y=\"1\" width=\"598\" height=\"1998\" fill=\"none\" stroke=\"#000\"/>\n";
    for (int i = 0; i < kTexts; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, lines[i % 4], i);
        svg << "<text x=\"" << 10 + (i % 2) * 300 << "\" y=\"" << 12 + (i / 2) * 7.9 << "\" style=\"font-size:7px;"
            << faces[i % 6] << "\">" << line << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

void BM_ReadTextLabelCold(benchmark::State& state)
{
    const std::string svg = text_label();
    for (auto _ : state) benchmark::DoNotOptimize(formats::read_svg(svg, "text.svg"));
}
BENCHMARK(BM_ReadTextLabelCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadTextLabel(benchmark::State& state)
{
    const std::string svg = text_label();
    for (auto _ : state) benchmark::DoNotOptimize(formats::read_svg(svg, "text.svg"));
}
BENCHMARK(BM_ReadTextLabel)->Unit(benchmark::kMillisecond);

void BM_WriteTextLabelPdf(benchmark::State& state)
{
    formats::LabelFile file = formats::read_svg(text_label(), "text.svg");
    for (auto _ : state) {
        std::ostringstream out;
        formats::write_pdf(*file.document, out);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_WriteTextLabelPdf)->Unit(benchmark::kMillisecond);

// The preview fills every glyph's outline where the text places it, at
// 2 pixels a point (1,200 x 4,000 pixels).
void BM_WriteTextLabelPng(benchmark::State& state)
{
    formats::LabelFile file = formats::read_svg(text_label(), "text.svg");
    const HostRect frame = formats::plate_frame(*file.document);
    formats::PngOptions options;
    options.pixels_per_point = 2;
    for (auto _ : state) {
        std::ostringstream out;
        formats::write_png(*file.document, frame, out, options);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_WriteTextLabelPng)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
