// Each writer on its own, over the plate of the benchmark label stepped
// 10 x 20 with every mark and the distortion (bench/command_bench.cpp's
// reference job), written to a stream that only counts the bytes: the
// writers' own cost, without the disk.
//
//     build/bench/bench_writers
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>

#include "bench_label.h"
#include "formats/die_finder.h"
#include "formats/json_writer.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_reader.h"
#include "formats/svg_writer.h"
#include "params/step_params.h"
#include "simhost/sim_host.h"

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

// The plate, made once: the label read, its die selected, the plug-in's Go
// with the reference job's settings.
struct Plate {
    simhost::SimHost host;
    bool made = false;

    Plate()
    {
        const auto folder = std::filesystem::temp_directory_path() / ("tessarion-writers-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        formats::LabelFile label = formats::read_svg_file(bench::generated_label(folder));
        simhost::Art& die = formats::find_die(label);
        std::filesystem::remove_all(folder);
        host.journal.set_enabled(false);
        host.load_plugin(TESSARION_PLUGIN_FILE);
        HostHandle parameters = nullptr;
        if (host.startup() || host.filters().size() != 1 || host.memory.new_handle(sizeof(StepParams), &parameters))
            return;
        simhost::Filter& filter = *host.filters().front();
        filter.parameters = parameters;
        StepParams& record = *static_cast<StepParams*>(*parameters);
        std::memset(&record, 0, sizeof record);
        record.AcrossQuantity = 10;
        record.AroundQuantity = 20;
        record.AcrossGap = 9;
        record.AroundGap = 9;
        record.BearerBarsOn = 2;
        record.BBWidth = 9;
        record.BBOffset = 4;
        record.RegMarksList = 1;
        record.RegMarks = 3;
        record.RegMarksWeight = 0.3f;
        record.CMPosition = 2;
        record.CMWidth = 12;
        record.CMWeight = 0.5f;
        record.RunningLinesOn = 1;
        record.RunningLinesWeight = 0.5f;
        record.ShadowOn = 1;
        record.ShadowWidth = 2;
        record.ColorsList = 2;
        std::strcpy(record.Label, "Bench plate");
        record.LabelSize = 8;
        record.LabelSide = 3;
        record.LabelOffset = 10;
        record.DistortionOn = 1;
        record.DistortionAmt = 99;
        host.set_document(std::move(label.document));
        simhost::Document::set_selected(die, true);
        made = host.go(filter) == kHostNoErr && host.alerts.empty();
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
        write(p.host.document(), out);
    }
    state.counters["MB"] = static_cast<double>(counted.count) / 1e6;
}

void pdf(benchmark::State& state)
{
    writer(state, [](simhost::Document& d, std::ostream& out) { formats::write_pdf(d, out); });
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
BENCHMARK(svg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(json)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
