// Loads the built plug-in into the simulated host, starts it and prints the
// filters it registered, as the host's Filter menu would show them.
#include <cstdio>
#include <exception>

#include "simhost/sim_host.h"

// Takes the plug-in's path from the first argument or falls back to a default. The exit code is 0
// only when loading, start-up and shutdown all succeed.
int main(int argc, char** argv)
{
#if defined(_WIN32)
    const char* file = argc > 1 ? argv[1] : "Tessarion.aip";
#else
    // The path is joined by literal concatenation, so TESSARION_BUILD_DIR has to be a string
    // literal.
    const char* file = argc > 1 ? argv[1] : TESSARION_BUILD_DIR "/Tessarion.so";
#endif
    try {
        simhost::SimHost host;
        simhost::PluginLibrary& plugin = host.load_plugin(file);
        std::printf("loaded %s (kind %s, interface %d, entry %s)\n", file, plugin.properties().kind.c_str(),
                    plugin.properties().interface_version, plugin.properties().entry_point.c_str());
        const HostErr started = host.startup();
        // Alerts are printed before the result is checked, so they appear even when start-up
        // fails. They go to stderr, which keeps them apart from the filter list on stdout.
        for (const auto& alert : host.alerts) std::fprintf(stderr, "alert: %s\n", alert.c_str());
        if (started) {
            std::fprintf(stderr, "start-up failed with code %d\n", static_cast<int>(started));
            return 1;
        }
        for (const auto& filter : host.filters())
            std::printf("Filter > %s > %s  (\"%s\")\n", filter->category.c_str(), filter->title.c_str(),
                        filter->name.c_str());
        return host.shutdown() == kHostNoErr ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
