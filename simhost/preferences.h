// The host's preferences: typed values by prefix and key, kept between
// sessions in a file the host is given.  The file is read when the host is
// given it and changed after every change of a value.
//
// Several hosts may share the file.  Each change is made under a lock (a
// file beside it, named like it with ".lock" added): the host reads the
// file again, makes its one change to what the file holds, and writes the
// whole to a temporary file of a name of its own beside it, which then
// replaces it.  So no host loses another's keys, and a failed or killed
// write never leaves half a file; what a killed host left is removed by the
// next change.  A link is followed: the file it names is replaced.
//
// The file is text, one value a line: its type ("bool", "int", "real" or
// "string"), prefix, key and value separated by tabs, with backslash, tab,
// carriage return and line feed written as \\, \t, \r and \n.  Reals are
// finite: a line holding an infinity or not-a-number is not read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
    // Why the first change since use_file could not be written, if one
    // could not.  The suite answers the plug-in an error code, which the
    // plug-in does not look at; the host's user learns of it from here.
    const std::optional<std::string>& write_failure() const { return write_failure_; }

    // The value stored under the key, when it has that type.
    template <typename T> std::optional<T> get(std::string_view prefix, std::string_view key) const
    {
        auto found = values_.find(Key{prefix, key});
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
    bool contains(std::string_view prefix, std::string_view key) const;
    // Stores the value (and changes the file); afterwards the values are
    // those of the file, which other hosts may have changed too.  Throws
    // PreferencesError and keeps the values as they were when the file
    // cannot be written; std::invalid_argument for a real that is not finite.
    void put(std::string_view prefix, std::string_view key, Value value);
    void erase(std::string_view prefix, std::string_view key);
    // Removes every value, those other hosts stored in the file included.
    void clear();

    // From now on changes are made to the values only, and kept: the file
    // is left alone until write_held() makes them all in it at once (under
    // the lock, as one change; throws as put does), or drop_held() forgets
    // them and the values are again those before hold_changes().  A host
    // that checks a job before it keeps it uses this.
    void hold_changes();
    void write_held();
    void drop_held();
    const std::map<Key, Value>& values() const { return values_; }

private:
    using Values = std::map<Key, Value>;
    // Makes the change to the values, and to the file when there is one.
    void change(const std::function<void(Values&)>& edit);

    Values values_;
    bool holding_ = false;
    Values before_held_;
    std::vector<std::function<void(Values&)>> held_;
    std::optional<std::filesystem::path> file_;
    std::optional<std::string> write_failure_;
};

// The text form of the values, and back.
std::string write_preferences(const std::map<Preferences::Key, Preferences::Value>& values);
std::map<Preferences::Key, Preferences::Value> read_preferences(std::string_view text);

} // namespace simhost
