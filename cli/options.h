// The command line of tessarion.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    bool quiet = false; // --quiet: no progress on stderr
    bool help = false;
    bool version = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError naming what is wrong.
Options parse_options(const std::vector<std::string>& arguments);

const char* usage_text();

} // namespace tessarion_cli
