// tessarion: steps and repeats a label file into a plate with the Tessarion
// plug-in, run through the simulated host as the host runs a filter.
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/field_list.h"
#include "cli/error_text.h"
#include "cli/options.h"
#include "cli/plate_job.h"
#include "cli/progress_line.h"

namespace {

// Every wrong command line is answered alike: what is wrong, then how the
// command is used.
void print_usage_error(const std::string& text)
{
    std::fprintf(stderr, "tessarion: %s\n%s(tessarion --help tells how to use it, tessarion --fields lists the fields)\n",
                 text.c_str(), tessarion_cli::usage_synopsis().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tessarion_cli;
    try {
        const Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(usage_text().c_str(), stdout);
            return 0;
        }
        if (options.fields) {
            std::fputs(field_table().c_str(), stdout);
            return 0;
        }
        if (options.version) {
            std::printf("tessarion %s\n", TESSARION_VERSION);
            return 0;
        }
        // A file size limit fails the write that passes it, with a message,
        // instead of ending the run.
        std::signal(SIGXFSZ, SIG_IGN);
        std::unique_ptr<ProgressLine> progress;
        if (!options.quiet) progress = std::make_unique<ProgressLine>(stderr);
        // Everything printed goes round the progress line.
        auto print = [&progress](const std::function<void()>& text) {
            if (progress) progress->above(text);
            else text();
        };
        auto silent = [](const std::string&) {};
        JobOutput out;
        out.alert = [&](const std::string& text) { print([&] { std::fprintf(stderr, "alert: %s\n", text.c_str()); }); };
        out.error = [&](const std::string& text) { print([&] { std::fprintf(stderr, "tessarion: %s\n", text.c_str()); }); };
        out.warning = [&](const std::string& text) { print([&] { std::fprintf(stderr, "%s\n", text.c_str()); }); };
        out.usage_error = [&](const std::string& text) { print([&] { print_usage_error(text); }); };
        out.job = silent;
        out.note = silent;
        if (!options.quiet) {
            out.job = [&](const std::string& text) { print([&] { std::fprintf(stderr, "%s\n", text.c_str()); }); };
            out.note = [&](const std::string& text) { print([&] { std::printf("%s\n", text.c_str()); }); };
        }
        if (progress)
            out.progress = [&](const std::string& stage, const std::string& detail, bool milestone) {
                progress->show(stage, detail, milestone);
            };
        return run_plate_job(options, out);
    } catch (const UsageError& e) {
        print_usage_error(e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessarion: %s\n", error_text(e).c_str());
        return 1;
    }
}
