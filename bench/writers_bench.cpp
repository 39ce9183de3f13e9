// Each writer on its own, over the plate of the benchmark label stepped
// 10 x 20 with every mark and the distortion (bench/command_bench.cpp's
// reference job), written to a stream that only counts the bytes: the
// writers' own cost, without the disk.  Each writer measures the plate's
// frame itself here; the command measures it once for all of them.
//
//     build/bench/bench_writers
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>

#include "bench_label.h"
#include "formats/json_writer.h"
#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/separations_writer.h"
#include "formats/svg_reader.h"
#include "formats/svg_writer.h"

namespace {

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
public:
    std::uint64_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        count += static_cast<std::uint64_t>(n);
        return n;
    }
    int overflow(int c) override
    {
        ++count;
        return traits_type::not_eof(c);
    }
};

// The plate, made once: the command steps the label as the reference job
// does and writes its SVG, which reads back as the same plate.
struct Plate {
    formats::LabelFile file;
    bool made = false;

    Plate()
    {
        const auto folder = std::filesystem::temp_directory_path() / ("tessarion-writers-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::string command = std::string("'") + TESSARION_COMMAND + "' --quiet '" +
                              bench::generated_label(folder).string() + "' --prefs '" + (folder / "prefs").string() +
                              "' -o '" + (folder / "plate.svg").string() + "'";
        for (const auto& argument : bench::reference_job(10, 20)) command += " '" + argument + "'";
        made = std::system((command + " > /dev/null").c_str()) == 0;
        if (made) file = formats::read_svg_file(folder / "plate.svg");
        std::filesystem::remove_all(folder);
    }
};

Plate& plate()
{
    static Plate made;
    return made;
}

template <typename Write> void writer(benchmark::State& state, Write write)
{
    Plate& p = plate();
    if (!p.made) {
        state.SkipWithError("the plug-in did not make the plate");
        return;
    }
    CountingBuffer counted;
    for (auto _ : state) {
        counted.count = 0;
        std::ostream out(&counted);
        write(*p.file.document, out);
    }
    state.counters["MB"] = static_cast<double>(counted.count) / 1e6;
}

void pdf(benchmark::State& state)
{
    writer(state, [](simhost::Document& d, std::ostream& out) { formats::write_pdf(d, out); });
}
// The command's PDF: PDF/X-4 asked for, RGB through the default profile,
// black overprinting.
void pdf_for_the_press(benchmark::State& state)
{
    formats::PdfOptions options;
    options.pdfx = {formats::pdf::PdfxLevel::x4, false};
    options.color = formats::ColorManagement::load(formats::kDefaultOutputProfile,
                                                   formats::RenderingIntent::relative_colorimetric);
    options.overprint.black = true;
    writer(state, [&](simhost::Document& d, std::ostream& out) { formats::write_pdf(d, out, options); });
}
// Every ink's plate of the separation preview, one after another.
void separations(benchmark::State& state)
{
    writer(state, [](simhost::Document& d, std::ostream& out) {
        const HostRect frame = formats::plate_frame(d);
        for (const auto& ink : formats::plate_inks(d)) formats::write_separation(d, frame, ink, out);
    });
}
void svg(benchmark::State& state)
{
    writer(state, [](simhost::Document& d, std::ostream& out) { formats::write_svg(d, out); });
}
void json(benchmark::State& state)
{
    writer(state, [](simhost::Document& d, std::ostream& out) { formats::write_json(d, {}, out); });
}

} // namespace

BENCHMARK(pdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(pdf_for_the_press)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(separations)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(svg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(json)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
