// The command line of tessarion.
#pragma once

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/press_options.h"

namespace tessarion_cli {

struct Setting {
    std::string field; // as the user wrote it
    std::string value;
};

struct Options {
    std::filesystem::path label;
    std::vector<std::filesystem::path> outputs;
    std::optional<std::filesystem::path> settings;      // --settings: pressed Load with it
    std::optional<std::filesystem::path> save_settings; // --save-settings: pressed Save with it
    std::optional<std::filesystem::path> prefs;
    std::vector<Setting> sets;
    std::string die;
    std::optional<std::string> units;
    PressOptions press; // --repeat and the distortion: the job planned from the press
    // The most objects the plate may hold: copies times the label's objects.
    std::uint64_t max_objects = 20'000'000;
    bool fresh = false; // start from the defaults, leave the preferences alone
    bool quiet = false; // no job line, no progress, no "wrote" lines
    bool strict = false; // a warning fails the run, and nothing is written
    std::optional<std::size_t> max_memory; // --max-memory, in bytes
    bool help = false;
    bool fields = false;
    bool version = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError naming what is wrong.
Options parse_options(const std::vector<std::string>& arguments);

// What --help prints: the options, then every field.
std::string usage_text();
// The lines that head the usage: what a wrong command line is answered with.
std::string usage_synopsis();

} // namespace tessarion_cli
