// The host's preferences: typed values by prefix and key, kept between
// sessions in a file the host is given.  The file is read when the host is
// given it and written after every change, to a temporary file beside it
// that then replaces it, so a failed write never leaves half a file.
//
// The file is text, one value a line: its type ("bool", "int", "real" or
// "string"), prefix, key and value separated by tabs, with backslash, tab,
// carriage return and line feed written as \\, \t, \r and \n.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace simhost {

struct PreferencesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Preferences {
public:
    using Value = std::variant<bool, int32_t, double, std::string>;
    using Key = std::pair<std::string, std::string>; // prefix, key

    // Keeps the values in the file from now on: the values it holds replace
    // these (a file that does not exist yet holds none; lines that cannot be
    // read are skipped).  Throws PreferencesError when it cannot be read.
    void use_file(std::filesystem::path file);
    const std::optional<std::filesystem::path>& file() const { return file_; }

    // The value stored under the key, when it has that type.
    template <typename T> std::optional<T> get(std::string_view prefix, std::string_view key) const
    {
        auto found = values_.find(Key{prefix, key});
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
    bool contains(std::string_view prefix, std::string_view key) const;
    // Stores the value (and writes the file); throws PreferencesError and
    // keeps the values as they were when the file cannot be written.
    void put(std::string_view prefix, std::string_view key, Value value);
    void erase(std::string_view prefix, std::string_view key);
    void clear();
    const std::map<Key, Value>& values() const { return values_; }

private:
    void save(const std::map<Key, Value>& values) const;
    void commit(std::map<Key, Value> values);

    std::map<Key, Value> values_;
    std::optional<std::filesystem::path> file_;
};

// The text form of the values, and back.
std::string write_preferences(const std::map<Preferences::Key, Preferences::Value>& values);
std::map<Preferences::Key, Preferences::Value> read_preferences(std::string_view text);

} // namespace simhost
