/*
 * Turns fuzz bytes into a job and a label and drives both through a simulated host that is built
 * once and kept for the life of the process. A label passes the reader, takes its turn at the
 * dialog and Go, and its plate goes through the writers. Since the host is shared, a run that has
 * changed it ends by resetting it. A FormatError counts as an ordinary answer except when the
 * plate's SVG is read back.
 */
#include "fuzz/plate_job.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "cli/plug_in_location.h"
#include "formats/die_finder.h"
#include "formats/format_error.h"
#include "formats/json_writer.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_reader.h"
#include "formats/svg_writer.h"
#include "fuzz/fuzzed_job.h"
#include "fuzz/generated_label.h"
#include "simhost/sim_host.h"

namespace {

// Aborts instead of throwing, so that no handler can swallow the finding and libFuzzer keeps the
// input that caused it.
[[noreturn]] void finding(const std::string& what)
{
    std::fprintf(stderr, "plate job fuzzer: %s\n", what.c_str());
    std::abort();
}

class PlateHarness {
public:
    PlateHarness()
    {
        host_.journal.set_enabled(false); // a plate makes many host calls
        host_.load_plugin(tessarion_cli::plugin_file());
        // The empty test also guards front() on the next line.
        if (host_.startup() != kHostNoErr || host_.filters().empty()) finding("the plug-in did not start");
        filter_ = host_.filters().front().get();
        // The process id keeps fuzzers running side by side off each other's preview file.
        png_file_ = std::filesystem::temp_directory_path() / ("tessarion-fuzz-" + std::to_string(getpid()) + ".png");
    }

    fuzz::PlateStage run(const std::string& label_text, const fuzz::FuzzedJob& job)
    {
        formats::SvgReadOptions options;
        if (job.millimetres) options.ruler_units = kHostRulerMillimeters;
        formats::LabelFile label;
        simhost::Art* die = nullptr;
        try {
            label = formats::read_svg(label_text, "fuzz.svg", options);
            die = &formats::find_die(label);
        } catch (const formats::FormatError&) {
            // The host has not been touched yet, so there is nothing to reset.
            return fuzz::PlateStage::refused;
        }

        // Ownership moves to the host while the art stays in place, so die can still be selected
        // on the next line.
        host_.set_document(std::move(label.document));
        simhost::Document::set_selected(*die, true);
        fuzz::script_dialog(job, host_.user());
        const HostErr accepted = host_.get_parameters(*filter_);
        check_host("Get Parameters");
        // Any answer but kHostNoErr counts as cancelled. Go is then skipped, but the plate is
        // still written and the host reset.
        if (accepted == kHostNoErr) {
            if (const HostErr went = host_.go(*filter_); went != kHostNoErr)
                finding("Go answered " + std::to_string(went));
            check_host("Go");
        }
        write_plate(job);
        // Must follow write_plate, which reads the document and the alerts that this clears.
        start_afresh();
        return accepted == kHostNoErr ? fuzz::PlateStage::stepped : fuzz::PlateStage::cancelled;
    }

private:
    // What every message must leave: the suites released, and of the
    // host's memory only the globals and the filter's record.
    void check_host(const std::string& message)
    {
        if (host_.suites.outstanding() != 0)
            finding(message + " left " + std::to_string(host_.suites.outstanding()) + " suites acquired");
        // Compares the whole list, so a missing or second globals block is a finding as well.
        if (host_.memory.live_blocks() != std::vector<std::string>{"globals"})
            finding(message + " left blocks of the host's memory");
        // The one handle allowed is the filter's record: with parameters set the count must be 1,
        // without them 0.
        if (host_.memory.live_handles() != (filter_->parameters ? 1u : 0u))
            finding(message + " left " + std::to_string(host_.memory.live_handles()) + " handles");
    }

    // Each writer either writes its plate or refuses it with a FormatError,
    // as the command reports it; the plate's SVG must read back.
    void write_plate(const fuzz::FuzzedJob& job)
    {
        simhost::Document& plate = host_.document();
        // Answers whether the writer finished. Only a FormatError is caught; any other exception
        // passes through.
        const auto writes = [](auto&& write) {
            try {
                write();
                return true;
            } catch (const formats::FormatError&) {
                return false;
            }
        };
        std::ostringstream pdf, svg;
        writes([&] { formats::write_pdf(plate, pdf); });
        if (writes([&] { formats::write_svg(plate, svg); })) {
            try {
                formats::read_svg(svg.str(), "plate.svg");
            } catch (const formats::FormatError& e) {
                // Saved before finding is called, because that does not return.
                if (const char* keep = std::getenv("TESSARION_FUZZ_PLATE")) std::ofstream(keep) << svg.str();
                finding(std::string("the plate's SVG does not read back: ") + e.what());
            }
        }
        if (job.json) {
            formats::PlateReport report;
            for (const auto& text : host_.alerts) report.alerts.push_back({"go", text});
            std::ostringstream json;
            writes([&] { formats::write_json(plate, report, json); });
        }
        if (job.png) {
            formats::PngOptions small;
            small.longest_side = 300;
            writes([&] { formats::write_png_file(plate, png_file_, small); });
            // Also runs after a refusal; removing a file that does not exist is no error.
            std::filesystem::remove(png_file_);
        }
    }

    // The next input starts where the first did: no record, no
    // preferences, nothing left of the last person or document.
    void start_afresh()
    {
        // Disposed before the pointer is cleared, or the handle would stay live and spoil the
        // count in the next run's checks.
        if (filter_->parameters) host_.memory.dispose_handle(filter_->parameters);
        filter_->parameters = nullptr;
        host_.preferences.clear();
        host_.user() = simhost::ScriptedUser{};
        host_.dialog_manager().clear_history();
        host_.alerts.clear();
        host_.set_document(std::make_unique<simhost::Document>());
    }

    simhost::SimHost host_;
    // Points into host_, which owns the filter.
    simhost::Filter* filter_ = nullptr;
    std::filesystem::path png_file_;
};

PlateHarness& harness()
{
    // Never deleted, so the host is not torn down at exit.
    static PlateHarness* made = new PlateHarness; // lives as long as the process
    return *made;
}

} // namespace

namespace fuzz {

void load_plate_job() { harness(); }

PlateStage run_plate_input(std::span<const uint8_t> input)
{
    const FuzzedJob job = read_job(input);
    // The offset is held to the input's size, since subspan may not start past the end: 5 bytes
    // leave an empty label, 20 leave 12.
    const auto body = input.subspan(std::min(input.size(), kJobBytes));
    const std::string label = job.raw_svg ? std::string(body.begin(), body.end()) : generated_label(body);
    if (std::getenv("TESSARION_FUZZ_PRINT")) std::fprintf(stderr, "%s\n", label.c_str());
    return harness().run(label, job);
}

} // namespace fuzz
