// Stepping a generated label of 1,000 paths into square grids through the
// real pipeline: the built plug-in loaded into the simulated host and sent a
// Go, as the host would.  The time per copy must stay flat as the grid grows:
// each copy costs the label's size, never the document's.
//
//     build/bench/bench_step
//
// "per_copy" is the time of one copy of the label (1,001 objects).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "params/step_params.h"
#include "simhost/fixtures.h"
#include "simhost/sim_host.h"

namespace {

constexpr int kPaths = 1000;

// The built plug-in started in a host without a journal, and a parameter
// record for its filter.  Null (and the benchmark skipped) when it did not
// start.
StepParams* start_plugin(benchmark::State& state, simhost::SimHost& host)
{
    host.journal.set_enabled(false);
    host.load_plugin(TESSARION_PLUGIN_FILE);
    HostHandle parameters = nullptr;
    if (host.startup() || host.filters().size() != 1 || host.memory.new_handle(sizeof(StepParams), &parameters)) {
        state.SkipWithError("the plug-in did not start");
        return nullptr;
    }
    host.filters().front()->parameters = parameters;
    return static_cast<StepParams*>(*parameters);
}

void report_per_copy(benchmark::State& state, int copies)
{
    state.counters["copies"] = copies;
    state.counters["per_copy"] =
        benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void step_grid(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    simhost::SimHost host;
    StepParams* started = start_plugin(state, host);
    if (!started) return;
    StepParams& record = *started;
    simhost::Filter& filter = *host.filters().front();
    std::memset(&record, 0, sizeof record);
    record.AcrossQuantity = side;
    record.AroundQuantity = side;
    record.AroundGap = 9;
    record.AcrossGap = 9;
    record.DistortionAmt = 100;

    const int copies = side * side - 1;
    for (auto _ : state) {
        state.PauseTiming();
        host.set_document(std::make_unique<simhost::Document>());
        simhost::fixtures::add_generated_label(host.document(), kPaths);
        state.ResumeTiming();

        host.go(filter);

        state.PauseTiming();
        const int objects = simhost::fixtures::count_art(host.document());
        if (!host.alerts.empty() || objects != (kPaths + 1) * (copies + 1)) state.SkipWithError("the run did not step");
        host.set_document(nullptr); // freed outside the timing
        state.ResumeTiming();
    }
    report_per_copy(state, copies);
}

// The same run with every press mark on: bars, cut marks at every copy's
// edges, running lines, shadows, registration marks in every gap, the job
// text, the colors list and the distortion over all of it.  The marks grow
// with the rows and columns, the distortion with the copies: the time per
// copy must stay flat here too.
void step_grid_with_marks(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    simhost::SimHost host;
    StepParams* started = start_plugin(state, host);
    if (!started) return;
    StepParams& record = *started;
    simhost::Filter& filter = *host.filters().front();

    const int copies = side * side - 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(&record, 0, sizeof record);
        record.AcrossQuantity = side;
        record.AroundQuantity = side;
        record.AroundGap = 9;
        record.AcrossGap = 9;
        record.BearerBarsOn = 2;
        record.BBWidth = 9;
        record.BBOffset = 4;
        record.RegMarksWeight = 0.3f;
        record.CMPosition = 2;
        record.CMWidth = 12;
        record.CMWeight = 0.5f;
        record.RunningLinesOn = 1;
        record.RunningLinesWeight = 0.25f;
        record.ShadowOn = 1;
        record.ShadowWidth = 2;
        record.RegMarksList = 1;
        record.RegMarksAlign = 2;
        std::strcpy(record.Label, "Job 1");
        record.LabelSize = 8;
        record.LabelSide = 3;
        record.LabelOffset = 10;
        record.ColorsList = 1;
        record.DistortionOn = 1;
        record.DistortionAmt = 98;
        host.alerts.clear();
        host.set_document(std::make_unique<simhost::Document>());
        simhost::fixtures::add_generated_label(host.document(), kPaths);
        state.ResumeTiming();

        host.go(filter);

        state.PauseTiming();
        const int objects = simhost::fixtures::count_art(host.document());
        if (!host.alerts.empty() || objects <= (kPaths + 1) * (copies + 1)) state.SkipWithError("no marks were drawn");
        host.set_document(nullptr);
        state.ResumeTiming();
    }
    report_per_copy(state, copies);
}

} // namespace

BENCHMARK(step_grid)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK(step_grid_with_marks)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
