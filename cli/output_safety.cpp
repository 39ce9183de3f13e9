/*
 * Gathers the paths a run reads and writes, each with the words that name it to the user, and
 * compares them pairwise through one test of file identity. The first pair that names one file
 * becomes the message, and an empty string means no clash. One check covers the paths known from
 * the options; the other takes a separation's path and holds it against the same lists.
 */
#include "cli/output_safety.h"

#include <vector>

namespace tessarion_cli {

namespace {

struct NamedFile {
    std::filesystem::path path;
    std::string as_given; // how the command line names it
};

// The files the run reads, and those it writes: the plates, the settings
// saved and the preferences.
struct FilesInPlay {
    std::vector<NamedFile> read, written;
};

// The preferences are listed only as written: listed as read too, they would clash with
// themselves.
FilesInPlay files_in_play(const Options& options, const std::optional<std::filesystem::path>& preferences)
{
    FilesInPlay files;
    files.read = {{options.label, "the label file " + options.label.string()}};
    if (options.settings)
        files.read.push_back({*options.settings, "the settings file loaded (--settings " + options.settings->string() + ")"});
    for (const auto& out : options.outputs) files.written.push_back({out, "-o " + out.string()});
    if (options.save_settings)
        files.written.push_back({*options.save_settings, "--save-settings " + options.save_settings->string()});
    if (preferences)
        files.written.push_back({*preferences, options.prefs ? "--prefs " + preferences->string()
                                                             : "the preferences file " + preferences->string()});
    return files;
}

} // namespace

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // equivalent() sees through hard and symbolic links but needs files that exist; otherwise, or
    // if it fails, the resolved paths decide.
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
    const FilesInPlay files = files_in_play(options, preferences);
    const auto& written = files.written;
    for (std::size_t i = 0; i < written.size(); ++i) {
        for (const auto& input : files.read)
            if (same_file(written[i].path, input.path))
                return written[i].as_given + " is " + input.as_given + ": it would be written over";
        // Looking only at earlier entries meets each pair once and never a file with itself: for
        // outputs a.pdf, b.svg, a.pdf the clash appears at i = 2, j = 0.
        for (std::size_t j = 0; j < i; ++j)
            if (same_file(written[i].path, written[j].path))
                return written[j].as_given + " and " + written[i].as_given + " name the same file: one would be lost";
    }
    return {};
}

// The message ends with "nothing was written" here, while the caller of output_clash adds those
// words itself.
std::string separation_clash(const Options& options, const std::optional<std::filesystem::path>& preferences,
                             const std::string& ink, const std::filesystem::path& file)
{
    const FilesInPlay files = files_in_play(options, preferences);
    const std::string separation = "the separation of ink " + ink + " (" + file.string() + ")";
    for (const auto* named : {&files.read, &files.written})
        for (const auto& other : *named)
            if (same_file(file, other.path))
                return separation + " would be written over " + other.as_given + "; nothing was written";
    return {};
}

} // namespace tessarion_cli
