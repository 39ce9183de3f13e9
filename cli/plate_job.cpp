#include "cli/plate_job.h"

#include <filesystem>
#include <fstream>

#include "cli/dialog_script.h"
#include "cli/host_refusals.h"
#include "cli/job_levers.h"
#include "cli/job_phase.h"
#include "cli/plug_in_location.h"
#include "formats/die_finder.h"
#include "formats/format_error.h"
#include "formats/json_writer.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_reader.h"
#include "formats/svg_writer.h"
#include "simhost/sim_host.h"

namespace tessarion_cli {

namespace {

// The prefix under which the plug-in keeps its record in the preferences.
constexpr const char* kPluginPrefix = "Tessarel1.0";

std::string code_text(HostErr code)
{
    std::string text = std::to_string(code);
    const auto u = static_cast<uint32_t>(code);
    std::string four;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((u >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E) return text;
        four += c;
    }
    return text + " ('" + four + "')";
}

// The record as the dialog accepted it: the plug-in writes every field to
// the preferences on OK.
formats::PlateReport::Value report_value(const simhost::Preferences::Value& value)
{
    return std::visit(
        [](const auto& v) -> formats::PlateReport::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) return static_cast<long long>(v);
            else return v;
        },
        value);
}

void write_output_files(simhost::Document& document, const formats::PlateReport& report, const Options& options)
{
    for (const auto& file : options.outputs) {
        const std::string ext = file.extension().string();
        if (ext == ".pdf") formats::write_pdf_file(document, file);
        else if (ext == ".svg") formats::write_svg_file(document, file);
        else if (ext == ".png") formats::write_png_file(document, file);
        else if (ext == ".json") formats::write_json_file(document, report, file);
    }
}

// What can be known wrong before the plug-in runs; empty when nothing is.
std::string input_problem(const Options& options)
{
    // The dialog's Load says nothing when it cannot open the file, and the
    // job would go on with other values.
    if (options.settings) {
        std::error_code error;
        std::ifstream settings(*options.settings);
        if (!std::filesystem::is_regular_file(*options.settings, error) || !settings)
            return options.settings->string() + ": cannot read the settings file";
    }
    for (const auto& file : options.outputs) {
        const auto folder = file.parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder))
            return file.string() + ": no folder " + folder.string() + " to write it in";
    }
    return {};
}

// One run of the plug-in over the label, stage by stage.  A stage that
// fails says why through JobOutput::error and answers false.
class PlateJob {
public:
    // Throws UsageError for options the job cannot take.
    PlateJob(const Options& options, const JobOutput& out, const JobLevers& levers)
        : options_(options), out_(out), levers_(levers), read_options_(read_options(options)), script_(options)
    {
    }

    simhost::SimHost& host() { return host_; }

    int run()
    {
        if (!read_label() || !start_plug_in()) return 1;
        if (!find_filter()) {
            shut_down();
            return 1;
        }
        open_label();
        if (!run_dialog()) {
            shut_down();
            return 1;
        }
        bool failed = !go();
        const bool written = write_outputs();
        if (!written) failed = true;
        if (const HostErr down = shut_down(); down != kHostNoErr) {
            out_.error("the plug-in did not shut down cleanly (code " + code_text(down) + ")");
            failed = true;
        }
        // An alert at start-up or shut-down is as much a fault as one in Go,
        // and so is a call the host refused there.
        if (!report_.alerts.empty() || refused_) failed = true;
        if (written)
            for (const auto& file : options_.outputs) out_.note("wrote " + file.string());
        return failed ? 1 : 0;
    }

private:
    static formats::SvgReadOptions read_options(const Options& options)
    {
        formats::SvgReadOptions read;
        if (options.units) {
            read.ruler_units = formats::ruler_units_named(*options.units);
            if (!read.ruler_units || *options.units == "px")
                throw UsageError("--units " + *options.units + ": use mm, cm, in, pt or pc");
        }
        return read;
    }

    // The label file, and the die in it.
    bool read_label()
    {
        try {
            label_ = formats::read_svg_file(options_.label, read_options_);
            die_ = &formats::find_die(label_, options_.die);
        } catch (const formats::FormatError& e) {
            out_.error(e.what());
            return false;
        }
        return true;
    }

    // The host with its preferences, the plug-in loaded and started.
    bool start_plug_in()
    {
        host_.journal.set_enabled(false); // a plate makes millions of host calls
        host_.on_alert = [this](const std::string& text) { alert(text); };
        if (levers_.before_start) levers_.before_start(host_);
        try {
            host_.preferences.use_file(preferences_file(options_.prefs));
            host_.load_plugin(plugin_file());
        } catch (const std::exception& e) {
            out_.error(e.what());
            return false;
        }
        const HostErr started = host_.startup();
        if (started != kHostNoErr) out_.error("the plug-in did not start (code " + code_text(started) + ")");
        name_refusals();
        return started == kHostNoErr;
    }

    void alert(const std::string& text)
    {
        out_.alert(text);
        report_.alerts.push_back({phase_name(phase_), text});
        if (phase_ == JobPhase::dialog && !dialog_alert_) {
            // A person who sees an alert in the dialog does not go on.
            dialog_alert_ = true;
            host_.user().clear();
            host_.user().press(kCancelItem);
        }
    }

    bool find_filter()
    {
        if (host_.filters().empty()) {
            out_.error("the plug-in added no filter");
            return false;
        }
        filter_ = host_.filters().front().get();
        return true;
    }

    // The label as the host's document, its die selected.
    void open_label()
    {
        host_.set_document(std::move(label_.document));
        simhost::Document::set_selected(*die_, true);
    }

    // Get Parameters, with the script's person at the dialog.
    bool run_dialog()
    {
        phase_ = JobPhase::dialog;
        script_.start(host_.user());
        const HostErr accepted = host_.get_parameters(*filter_);
        const std::string refused = take_refusals();
        std::string failure;
        if (script_.problem()) failure = *script_.problem();
        else if (dialog_alert_) failure = "the dialog was cancelled after the plug-in's alert";
        else if (!host_.user().mistakes().empty()) failure = "the dialog could not be used: " + host_.user().mistakes().front();
        else if (accepted == kHostCancelErr) failure = "the dialog was cancelled";
        else if (accepted != kHostNoErr) failure = "the dialog failed (code " + code_text(accepted) + ")";
        // The plug-in does not look at its preference writes; the next run
        // would start from other values than this one.
        else if (const auto& unwritten = host_.preferences.write_failure()) failure = *unwritten;
        // Values the plug-in could not all read or show: not the job asked for.
        else if (!refused.empty()) failure = refused;
        if (failure.empty()) return true;
        out_.error(failure + "; nothing was written");
        if (!refused.empty() && failure != refused) out_.error(refused);
        return false;
    }

    // Go, and the record it ran with into the report.  False when Go
    // failed or showed an alert; the plate is written all the same.
    bool go()
    {
        phase_ = JobPhase::go;
        const std::size_t alerts_before_go = report_.alerts.size();
        const HostErr went = host_.go(*filter_);
        const std::string refused = take_refusals();

        for (const auto& [key, value] : host_.preferences.values())
            if (key.first == kPluginPrefix) report_.params.emplace_back(key.second, report_value(value));

        bool ok = true;
        if (went != kHostNoErr) {
            out_.error("the plug-in's Go failed (code " + code_text(went) + ")");
            ok = false;
        }
        if (report_.alerts.size() > alerts_before_go) {
            out_.error("the plug-in showed " + std::to_string(report_.alerts.size() - alerts_before_go) +
                       " alert(s) while it made the plate; the plate is written as it left it");
            ok = false;
        }
        // The plug-in goes on after most refusals without a word, so a plate
        // made through them may lack what the refused calls were to make.
        if (!refused.empty()) {
            out_.error(ok ? refused + ": the plate may be incomplete" : refused);
            ok = false;
        }
        return ok;
    }

    bool write_outputs()
    {
        try {
            write_output_files(host_.document(), report_, options_);
        } catch (const std::exception& e) {
            out_.error(e.what());
            return false;
        }
        return true;
    }

    HostErr shut_down()
    {
        phase_ = JobPhase::shutdown;
        const HostErr down = host_.shutdown();
        name_refusals();
        return down;
    }

    // What the host refused in the phase that ends, less the plug-in's
    // normal work: the text naming the calls, or empty.  Any such refusal
    // fails the run, whether or not the plug-in showed an alert for it.
    std::string take_refusals()
    {
        std::string text = refusals_text(unexpected_refusals(host_.refusals.take()), phase_);
        if (!text.empty()) refused_ = true;
        return text;
    }

    void name_refusals()
    {
        if (const std::string text = take_refusals(); !text.empty()) out_.error(text);
    }

    const Options& options_;
    const JobOutput& out_;
    const JobLevers& levers_;
    formats::SvgReadOptions read_options_;
    DialogScript script_;
    formats::LabelFile label_;
    simhost::Art* die_ = nullptr;
    // What the host's alerts are written into: made before the host, so
    // that it outlasts it.
    formats::PlateReport report_;
    JobPhase phase_ = JobPhase::startup;
    bool dialog_alert_ = false;
    bool refused_ = false; // the host refused a call that is not normal work
    simhost::SimHost host_;
    simhost::Filter* filter_ = nullptr;
};

} // namespace

int run_plate_job(const Options& options, const JobOutput& out) { return run_plate_job(options, out, JobLevers{}); }

int run_plate_job(const Options& options, const JobOutput& out, const JobLevers& levers)
{
    if (const std::string problem = input_problem(options); !problem.empty()) {
        out.error(problem);
        return 1;
    }
    PlateJob job(options, out, levers);
    const int status = job.run();
    if (levers.after_run) levers.after_run(job.host());
    return status;
}

} // namespace tessarion_cli
