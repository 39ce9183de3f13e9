#include "cli/plate_job.h"

#include <filesystem>
#include <fstream>

#include "cli/dialog_script.h"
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

void write_outputs(simhost::Document& document, const formats::PlateReport& report, const Options& options)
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

} // namespace

int run_plate_job(const Options& options, const JobOutput& out)
{
    if (const std::string problem = input_problem(options); !problem.empty()) {
        out.error(problem);
        return 1;
    }
    formats::SvgReadOptions read_options;
    if (options.units) {
        read_options.ruler_units = formats::ruler_units_named(*options.units);
        if (!read_options.ruler_units || *options.units == "px")
            throw UsageError("--units " + *options.units + ": use mm, cm, in, pt or pc");
    }
    DialogScript script(options);

    formats::LabelFile label;
    simhost::Art* die = nullptr;
    try {
        label = formats::read_svg_file(options.label, read_options);
        die = &formats::find_die(label, options.die);
    } catch (const formats::FormatError& e) {
        out.error(e.what());
        return 1;
    }

    simhost::SimHost host;
    host.journal.set_enabled(false); // a plate makes millions of host calls
    formats::PlateReport report;
    std::string phase = "startup";
    bool dialog_alert = false;
    host.on_alert = [&](const std::string& text) {
        out.alert(text);
        report.alerts.push_back({phase, text});
        if (phase == "dialog" && !dialog_alert) {
            // A person who sees an alert in the dialog does not go on.
            dialog_alert = true;
            host.user().clear();
            host.user().press(kCancelItem);
        }
    };

    try {
        host.preferences.use_file(preferences_file(options.prefs));
        host.load_plugin(plugin_file());
    } catch (const std::exception& e) {
        out.error(e.what());
        return 1;
    }

    if (const HostErr started = host.startup(); started != kHostNoErr) {
        out.error("the plug-in did not start (code " + code_text(started) + ")");
        return 1;
    }
    if (host.filters().empty()) {
        out.error("the plug-in added no filter");
        host.shutdown();
        return 1;
    }
    simhost::Filter& filter = *host.filters().front();

    host.set_document(std::move(label.document));
    simhost::Document::set_selected(*die, true);

    phase = "dialog";
    script.start(host.user());
    const HostErr accepted = host.get_parameters(filter);
    std::string failure;
    if (script.problem()) failure = *script.problem();
    else if (dialog_alert) failure = "the dialog was cancelled after the plug-in's alert";
    else if (!host.user().mistakes().empty()) failure = "the dialog could not be used: " + host.user().mistakes().front();
    else if (accepted == kHostCancelErr) failure = "the dialog was cancelled";
    else if (accepted != kHostNoErr) failure = "the dialog failed (code " + code_text(accepted) + ")";
    // The plug-in does not look at its preference writes; the next run
    // would start from other values than this one.
    else if (const auto& unwritten = host.preferences.write_failure()) failure = *unwritten;
    if (!failure.empty()) {
        out.error(failure + "; nothing was written");
        phase = "shutdown";
        host.shutdown();
        return 1;
    }

    phase = "go";
    const std::size_t alerts_before_go = report.alerts.size();
    const HostErr went = host.go(filter);

    for (const auto& [key, value] : host.preferences.values())
        if (key.first == kPluginPrefix) report.params.emplace_back(key.second, report_value(value));

    int status = 0;
    if (went != kHostNoErr) {
        out.error("the plug-in's Go failed (code " + code_text(went) + ")");
        status = 1;
    }
    if (report.alerts.size() > alerts_before_go) {
        out.error("the plug-in showed " + std::to_string(report.alerts.size() - alerts_before_go) +
                  " alert(s) while it made the plate; the plate is written as it left it");
        status = 1;
    }
    bool written = false;
    try {
        write_outputs(host.document(), report, options);
        written = true;
    } catch (const std::exception& e) {
        out.error(e.what());
        status = 1;
    }
    phase = "shutdown";
    if (const HostErr down = host.shutdown(); down != kHostNoErr) {
        out.error("the plug-in did not shut down cleanly (code " + code_text(down) + ")");
        status = 1;
    }
    // An alert at start-up or shut-down is as much a fault as one in Go.
    if (!report.alerts.empty()) status = 1;
    if (written)
        for (const auto& file : options.outputs) out.note("wrote " + file.string());
    return status;
}

} // namespace tessarion_cli
