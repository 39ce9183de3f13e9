/*
 * Finds out, before a run starts, whether a file it will write is also one it reads or another it
 * writes. output_clash lists both groups with the wording for each file and compares them through
 * same_file, returning a message for the first clash. Nothing on disk is changed.
 */
#include "cli/output_safety.h"

#include <vector>

namespace tessarion_cli {

namespace {

struct NamedFile {
    std::filesystem::path path;
    std::string as_given; // how the command line names it
};

} // namespace

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // When both exist the file system decides, so symbolic and hard links to one file count as the
    // same. If that question fails, the comparison of resolved paths below is tried.
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) {
        const bool same = std::filesystem::equivalent(a, b, error);
        if (!error) return same;
    }
    // Absolute first: a path none of whose parts exists stays relative.
    const auto resolved_a = std::filesystem::weakly_canonical(std::filesystem::absolute(a, error), error);
    // A path that cannot be resolved counts as a different file, so no clash is reported for it.
    if (error) return false;
    const auto resolved_b = std::filesystem::weakly_canonical(std::filesystem::absolute(b, error), error);
    return !error && resolved_a == resolved_b;
}

std::string output_clash(const Options& options, const std::optional<std::filesystem::path>& preferences)
{
    std::vector<NamedFile> read = {{options.label, "the label file " + options.label.string()}};
    if (options.settings) read.push_back({*options.settings, "the settings file loaded (--settings " + options.settings->string() + ")"});

    std::vector<NamedFile> written;
    for (const auto& out : options.outputs) written.push_back({out, "-o " + out.string()});
    if (options.save_settings) written.push_back({*options.save_settings, "--save-settings " + options.save_settings->string()});
    // The preferences are listed as written even though a run also reads them: in both lists the
    // file would clash with itself. With --fresh there is none to list.
    if (preferences)
        written.push_back({*preferences, options.prefs ? "--prefs " + preferences->string()
                                                       : "the preferences file " + preferences->string()});

    for (std::size_t i = 0; i < written.size(); ++i) {
        for (const auto& input : read)
            if (same_file(written[i].path, input.path))
                return written[i].as_given + " is " + input.as_given + ": it would be written over";
        // Looking back at earlier entries compares each pair once and no file with itself. For "-o
        // a.pdf -o a.pdf" the clash is found at i = 1, j = 0, and the earlier one is named first.
        for (std::size_t j = 0; j < i; ++j)
            if (same_file(written[i].path, written[j].path))
                return written[j].as_given + " and " + written[i].as_given + " name the same file: one would be lost";
    }
    return {};
}

} // namespace tessarion_cli
