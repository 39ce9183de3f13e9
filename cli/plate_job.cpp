#include "cli/plate_job.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "cli/dialog_script.h"
#include "cli/error_text.h"
#include "cli/host_refusals.h"
#include "cli/job_levers.h"
#include "cli/job_phase.h"
#include "cli/job_check.h"
#include "cli/job_record.h"
#include "cli/output_safety.h"
#include "cli/memory_budget.h"
#include "cli/job_progress.h"
#include "cli/plug_in_location.h"
#include "cli/press_planner.h"
#include "cli/record_readback.h"
#include "formats/die_finder.h"
#include "formats/drawn_die.h"
#include "formats/format_error.h"
#include "formats/json_writer.h"
#include "formats/out/plate_frame.h"
#include "formats/out/replacement_file.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/separations_writer.h"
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

// How the platemaker's outputs are made: the PDF and the pictures.
struct PrepressOutputs {
    formats::PdfOptions pdf;
    formats::PngOptions preview;
    formats::SeparationOptions separations;
};

// Writes one output into its replacement, in the format its extension says.
void write_output(simhost::Document& document, const HostRect& frame, const formats::PlateReport& report,
                  const PrepressOutputs& prepress, const std::filesystem::path& file, std::ostream& out)
{
    const std::string ext = file.extension().string();
    if (ext == ".pdf") formats::write_pdf(document, frame, out, prepress.pdf);
    else if (ext == ".svg") formats::write_svg(document, frame, out);
    else if (ext == ".png") formats::write_png(document, frame, out, prepress.preview);
    else if (ext == ".json") formats::write_json(document, report, out);
}

// The name the PDF's Info and metadata give the plate: the job line (the
// Label the plug-in prints, unless its side is Off), else the label file's
// name.
std::string plate_title(const formats::PlateReport& report, const std::filesystem::path& label)
{
    std::string line;
    bool printed = true;
    for (const auto& [field, value] : report.params) {
        if (field == "Label")
            if (const auto* text = std::get_if<std::string>(&value)) line = *text;
        if (field == "LabelSide")
            if (const auto* side = std::get_if<long long>(&value)) printed = *side != 0;
    }
    return printed && !line.empty() ? line : label.filename().string();
}

// The date the PDF gives the plate: SOURCE_DATE_EPOCH when set, else the
// last change of what the plate is made from (the label file and the
// settings file), so that the same job makes the same bytes.
std::time_t made_at(const Options& options)
{
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && seconds >= 0) return static_cast<std::time_t>(seconds);
    }
    std::time_t latest = 0;
    for (const auto* file : {&options.label, options.settings ? &*options.settings : nullptr}) {
        std::error_code error;
        if (!file) continue;
        const auto changed = std::filesystem::last_write_time(*file, error);
        if (error) continue;
        const auto system = std::chrono::file_clock::to_sys(changed);
        latest = std::max(latest, std::chrono::system_clock::to_time_t(
                                      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system)));
    }
    return latest ? latest : std::time(nullptr);
}

// Every output written beside its target, each as it is made, then all
// put in place at the end: a run that fails on any of them leaves every
// old plate as it was.  wrote is told of each file once it is in place.
// preferences is the file the run keeps them in, if any.
void write_output_files(simhost::Document& document, formats::PlateReport& report, const Options& options,
                        const std::optional<std::filesystem::path>& preferences, const PrepressOutputs& prepress,
                        JobProgress& progress, const std::function<void(const std::filesystem::path&)>& wrote,
                        const std::function<void(const std::string&)>& note)
{
    // Every output shows the same frame: measured once.
    const HostRect frame = formats::plate_frame(document);
    std::vector<std::unique_ptr<formats::ReplacementFile>> files;
    // The separations first, so the JSON can tell their coverage.
    if (options.prepress.separations) {
        // Their names come from the inks: checked against the other files
        // only now, and all of them before any is made.
        std::vector<std::pair<std::string, std::filesystem::path>> separations;
        for (const std::string& ink : formats::plate_inks(document)) {
            separations.emplace_back(ink, *options.prepress.separations / formats::separation_file_name(ink));
            if (const std::string clash = separation_clash(options, preferences, ink, separations.back().second);
                !clash.empty())
                throw formats::FormatError(clash);
        }
        for (const auto& [ink, file] : separations) {
            progress.stage("writing " + file.string());
            auto& replacement = *files.emplace_back(std::make_unique<formats::ReplacementFile>(file));
            double coverage = 0;
            try {
                coverage = formats::write_separation(document, frame, ink, replacement.stream(), prepress.separations);
            } catch (const formats::FormatError& e) {
                if (const std::string failure = replacement.write_error(); !failure.empty())
                    throw formats::FormatError(failure);
                throw formats::FormatError(file.string() + ": " + e.what());
            }
            replacement.finish();
            report.separations.push_back({ink, file.string(), coverage});
            char line[64];
            std::snprintf(line, sizeof line, "%.2f %%", coverage);
            note("ink " + ink + ": " + line + " of the plate (" + file.string() + ")");
        }
    }
    for (const auto& file : options.outputs) {
        progress.stage("writing " + file.string());
        auto& replacement = *files.emplace_back(std::make_unique<formats::ReplacementFile>(file));
        replacement.on_written([&progress, &file](std::uint64_t bytes) { progress.writing(file, bytes); });
        try {
            write_output(document, frame, report, prepress, file, replacement.stream());
        } catch (const formats::FormatError& e) {
            // A failed write is told as the file's own failure (a full disk).
            if (const std::string failure = replacement.write_error(); !failure.empty()) throw formats::FormatError(failure);
            const std::string what = e.what();
            if (what.starts_with(file.string() + ":")) throw;
            throw formats::FormatError(file.string() + ": " + what);
        }
        replacement.finish();
        progress.written(file, replacement.size());
    }
    formats::put_all_in_place(files, [&](const formats::ReplacementFile& file) { wrote(file.target()); });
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
    if (const auto& folder = options.prepress.separations; folder && !std::filesystem::is_directory(*folder))
        return "--separations " + folder->string() + ": no such folder to write the separations in";
    return {};
}

// One run of the plug-in over the label, stage by stage.  A stage that
// fails says why through JobOutput::error and answers false.
class PlateJob {
public:
    // Throws UsageError for options the job cannot take.
    PlateJob(const Options& options, const JobOutput& out, const JobLevers& levers)
        : options_(options), out_(out), levers_(levers), read_options_(read_options(options)), script_(options),
          progress_(out)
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
        if (const int refused = run_dialog(); refused != 0) {
            shut_down();
            return refused;
        }
        if (const int refused = check_job(); refused != 0) {
            // A job that is not made is not the next run's start either.
            host_.preferences.drop_held();
            shut_down();
            return refused;
        }
        if (!keep_preferences()) {
            shut_down();
            return 1;
        }
        bool failed = !go();
        if (!read_back()) failed = true;
        if (!write_outputs()) failed = true;
        if (const HostErr down = shut_down(); down != kHostNoErr) {
            out_.error("the plug-in did not shut down cleanly (code " + code_text(down) + ")");
            failed = true;
        }
        // An alert at start-up or shut-down is as much a fault as one in Go,
        // and so is a call the host refused there.
        if (!report_.alerts.empty() || refused_) failed = true;
        return failed ? 1 : 0;
    }

private:
    static formats::SvgReadOptions read_options(const Options& options)
    {
        formats::SvgReadOptions read;
        read.memory_budget = options.max_memory.value_or(default_memory_budget());
        read.languages = options.languages;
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
        progress_.stage("reading " + options_.label.string());
        try {
            label_ = formats::read_svg_file(options_.label, read_options_);
            if (const auto area = formats::die_area_named(options_.die)) die_ = &formats::draw_die(label_, *area);
            else die_ = &formats::find_die(label_, options_.die);
        } catch (const formats::FormatError& e) {
            out_.error(error_text(e));
            return false;
        }
        if (!take_warnings()) return false;
        // Throws UsageError before anything starts for a press that makes no
        // plan; the plan itself waits for the dialog's gap.
        if (options_.press.wanted())
            script_.then_work_out(PressPlanner(options_.press, *label_.document, *die_, out_.note));
        return true;
    }

    // The reader's warnings, told and kept for the JSON; false when
    // --strict makes them a failure.
    bool take_warnings()
    {
        for (const formats::ReadWarning& warning : label_.warnings) {
            if (out_.warning) out_.warning(formats::warning_text(label_, warning));
            report_.warnings.push_back({label_.source, warning.line, warning.element, warning.message});
        }
        report_.warnings_left_out = label_.warnings_left_out;
        if (label_.warnings_left_out && out_.warning)
            out_.warning(label_.source + ": " + std::to_string(label_.warnings_left_out) + " more warnings");
        const std::size_t count = label_.warnings.size() + label_.warnings_left_out;
        if (!options_.strict || count == 0) return true;
        out_.error("--strict: the label gave " + std::to_string(count) + (count == 1 ? " warning" : " warnings") +
                   "; nothing was written");
        return false;
    }

    // The host with its preferences, the plug-in loaded and started.
    bool start_plug_in()
    {
        progress_.stage("starting the plug-in");
        host_.journal.set_enabled(false); // a plate makes millions of host calls
        host_.memory.set_budget(read_options_.memory_budget);
        host_.on_alert = [this](const std::string& text) { alert(text); };
        if (levers_.before_start) levers_.before_start(host_);
        try {
            // --fresh: the preferences stay in memory, and start empty.
            if (!options_.fresh) host_.preferences.use_file(preferences_file(options_.prefs));
            sources_.start = starting_point();
            host_.load_plugin(plugin_file());
        } catch (const std::exception& e) {
            out_.error(error_text(e));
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

    // Get Parameters, with the script's person at the dialog.  Answers the
    // exit status when the dialog was not accepted, else 0.
    int run_dialog()
    {
        phase_ = JobPhase::dialog;
        // What OK stores is kept only once the job it accepts is checked.
        host_.preferences.hold_changes();
        progress_.stage("the dialog");
        script_.start(host_.user());
        const HostErr accepted = host_.get_parameters(*filter_);
        const std::string refused = take_refusals();
        std::string failure;
        // A value the dialog would not take is the command line's fault,
        // unless the host refused the dialog a call: a popup it would not
        // fill offers no entry to choose.
        if (script_.problem() && script_.problem()->command_line && refused.empty()) {
            out_.usage_error(script_.problem()->why + "; nothing was written");
            return 2;
        }
        if (script_.problem()) failure = script_.problem()->why;
        else if (dialog_alert_) failure = "the dialog was cancelled after the plug-in's alert";
        else if (!host_.user().mistakes().empty()) failure = "the dialog could not be used: " + host_.user().mistakes().front();
        else if (accepted == kHostCancelErr) failure = "the dialog was cancelled";
        else if (accepted != kHostNoErr) failure = "the dialog failed (code " + code_text(accepted) + ")";
        // Values the plug-in could not all read or show: not the job asked for.
        else if (!refused.empty()) failure = refused;
        if (failure.empty()) return 0;
        out_.error(failure + "; nothing was written");
        if (!refused.empty() && failure != refused) out_.error(refused);
        return 1;
    }

    // Where the record starts: the preferences when they hold the plug-in's
    // record, else the defaults and starting values.
    std::string starting_point() const
    {
        if (options_.fresh) return "the defaults (--fresh)";
        for (const auto& [key, value] : host_.preferences.values())
            if (key.first == kPluginPrefix) return "the preferences in " + host_.preferences.file()->string();
        return "the defaults (no stored preferences)";
    }

    // The record as accepted, checked before Go, and the job it makes
    // printed.  Answers the exit status when the plate cannot be made, else 0.
    int check_job()
    {
        accepted_ = JobRecord::from_preferences(host_.preferences, kPluginPrefix);
        if (const auto missing = accepted_.missing(); !missing.empty()) {
            out_.error("the plug-in stored no " + std::string(missing.front()) + " on OK; nothing was written");
            return 1;
        }
        const JobCheck check = tessarion_cli::check_job(accepted_, host_.document(), *die_, options_.max_objects, sources_);
        if (check.problems.empty()) {
            out_.job(check.summary);
            return 0;
        }
        for (std::size_t i = 0; i + 1 < check.problems.size(); ++i) out_.error(check.problems[i]);
        out_.usage_error(check.problems.back() + "; nothing was written");
        return 2;
    }

    // The preferences OK stored, written now that the job is checked.  The
    // plug-in does not look at its preference writes, and the next run
    // would start from other values than this one: a failure ends the run.
    bool keep_preferences()
    {
        try {
            host_.preferences.write_held();
            return true;
        } catch (const simhost::PreferencesError& e) {
            out_.error(std::string(e.what()) + "; nothing was written");
            return false;
        }
    }

    // Go, and the record it ran with into the report.  False when Go
    // failed or showed an alert; the plate is written all the same.
    bool go()
    {
        phase_ = JobPhase::go;
        const std::size_t alerts_before_go = report_.alerts.size();
        watch_go();
        const HostErr went = host_.go(*filter_);
        const std::string refused = take_refusals();

        bool ok = true;
        if (went != kHostNoErr) {
            out_.error("the plug-in's Go failed (code " + code_text(went) + ")");
            ok = false;
        }
        if (host_.document().memory.refused()) {
            out_.error("the plate passed the memory it may take (" +
                       simhost::memory_text(host_.document().memory.budget()) +
                       ", --max-memory): the host refused the art beyond it");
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

    // The record as Go left it, which the next dialog would show, beside
    // the record as accepted.
    bool read_back()
    {
        phase_ = JobPhase::readback;
        const auto after_go = read_back_record(host_, *filter_, *die_);
        report_.params = after_go ? after_go->values() : accepted_.values();
        report_.accepted_params = accepted_.values();
        if (!after_go) out_.error("the dialog did not open again after Go: the JSON's params are the record as accepted");
        name_refusals();
        return after_go.has_value();
    }

    // The copies the accepted record asks for, for the progress.
    void watch_go()
    {
        progress_.watch_go(host_, accepted_.integer("AcrossQuantity") * accepted_.integer("AroundQuantity"),
                           accepted_.flag("DistortionOn"));
    }

    bool write_outputs()
    {
        try {
            write_output_files(
                host_.document(), report_, options_, host_.preferences.file(), prepress_outputs(), progress_,
                [this](const std::filesystem::path& file) { out_.note("wrote " + file.string()); }, out_.note);
        } catch (const std::exception& e) {
            out_.error(error_text(e));
            return false;
        }
        return true;
    }

    // The PDF/X level, the press's profile and the overprint rule the
    // outputs are made with.
    PrepressOutputs prepress_outputs() const
    {
        PrepressOutputs made;
        const PrepressOptions& asked = options_.prepress;
        made.pdf.pdfx = asked.pdfx;
        made.pdf.color = color_;
        made.pdf.overprint.black = asked.overprint_black;
        made.pdf.info.title = plate_title(report_, options_.label);
        made.pdf.info.creator = "tessarion " TESSARION_VERSION;
        made.pdf.info.producer = "Tessarion " TESSARION_VERSION;
        made.pdf.info.made = made_at(options_);
        made.pdf.warn = [this](const std::string& text) { out_.warning("tessarion: warning: " + text); };
        if (asked.proof_preview) made.preview.color = color_;
        made.separations.picture.color = color_;
        made.separations.overprint = made.pdf.overprint;
        return made;
    }

public:
    // The press's profile, loaded before the plug-in runs.
    void use_color(std::shared_ptr<const formats::ColorManagement> color) { color_ = std::move(color); }

private:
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
    JobSources sources_{{}, options_.settings, options_.sets.size()};
    JobRecord accepted_;
    formats::LabelFile label_;
    simhost::Art* die_ = nullptr;
    // What the host's alerts are written into: made before the host, so
    // that it outlasts it.
    formats::PlateReport report_;
    // Watches the host's calls: made before the host, so that it outlasts it.
    JobProgress progress_;
    JobPhase phase_ = JobPhase::startup;
    bool dialog_alert_ = false;
    bool refused_ = false; // the host refused a call that is not normal work
    simhost::SimHost host_;
    simhost::Filter* filter_ = nullptr;
    std::shared_ptr<const formats::ColorManagement> color_;
};

} // namespace

int run_plate_job(const Options& options, const JobOutput& out) { return run_plate_job(options, out, JobLevers{}); }

namespace {

// The output with every report a caller left empty made silent (the
// progress stays empty: then nothing is told of it).
JobOutput with_silent_defaults(JobOutput out)
{
    const auto silent = [](const std::string&) {};
    for (auto* report : {&out.alert, &out.error, &out.usage_error, &out.job, &out.note, &out.warning})
        if (!*report) *report = silent;
    return out;
}

} // namespace

int run_plate_job(const Options& options, const JobOutput& given, const JobLevers& levers)
{
    const JobOutput out = with_silent_defaults(given);
    if (const std::string problem = input_problem(options); !problem.empty()) {
        out.error(problem);
        return 1;
    }
    const auto preferences = options.fresh ? std::nullopt : std::optional(preferences_file(options.prefs));
    if (const std::string clash = output_clash(options, preferences); !clash.empty()) {
        out.usage_error(clash + "; nothing was written");
        return 2;
    }
    std::shared_ptr<const formats::ColorManagement> color;
    try {
        color = formats::ColorManagement::load(options.prepress.output_profile, options.prepress.intent);
    } catch (const formats::FormatError& e) {
        out.usage_error(std::string(e.what()) + "; nothing was written");
        return 2;
    }
    PlateJob job(options, out, levers);
    job.use_color(std::move(color));
    const int status = job.run();
    if (levers.after_run) levers.after_run(job.host());
    return status;
}

} // namespace tessarion_cli
