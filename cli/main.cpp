// tessarion: steps and repeats a label file into a plate with the Tessarion
// plug-in, run through the simulated host as the host runs a filter.
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/plate_job.h"
#include "cli/progress_line.h"

int main(int argc, char** argv)
{
    using namespace tessarion_cli;
    try {
        const Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(usage_text(), stdout);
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
        JobOutput out;
        out.alert = [&](const std::string& text) { print([&] { std::fprintf(stderr, "alert: %s\n", text.c_str()); }); };
        out.error = [&](const std::string& text) { print([&] { std::fprintf(stderr, "tessarion: %s\n", text.c_str()); }); };
        out.note = [&](const std::string& text) { print([&] { std::printf("%s\n", text.c_str()); }); };
        if (progress)
            out.progress = [&](const std::string& stage, const std::string& detail, bool milestone) {
                progress->show(stage, detail, milestone);
            };
        return run_plate_job(options, out);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "tessarion: %s\n(tessarion --help tells how to use it)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessarion: %s\n", e.what());
        return 1;
    }
}
