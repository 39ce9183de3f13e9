// tessarion: steps and repeats a label file into a plate with the Tessarion
// plug-in, run through the simulated host as the host runs a filter.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/error_text.h"
#include "cli/options.h"
#include "cli/plate_job.h"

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
        JobOutput out;
        out.alert = [](const std::string& text) { std::fprintf(stderr, "alert: %s\n", text.c_str()); };
        out.error = [](const std::string& text) { std::fprintf(stderr, "tessarion: %s\n", text.c_str()); };
        out.note = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
        return run_plate_job(options, out);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "tessarion: %s\n(tessarion --help tells how to use it)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessarion: %s\n", error_text(e).c_str());
        return 1;
    }
}
