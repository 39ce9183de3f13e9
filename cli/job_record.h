// The job's record as the command sees it from outside the plug-in: each
// field's value by name, read from what the plug-in stored in the host's
// preferences when the dialog was accepted, or from what the dialog shows.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/json_writer.h"
#include "simhost/dialog/dialog.h"
#include "simhost/preferences.h"

namespace tessarion_cli {

class JobRecord {
public:
    using Value = formats::PlateReport::Value;

    // Every field the plug-in stored under the prefix.
    static JobRecord from_preferences(const simhost::Preferences& preferences, std::string_view prefix);
    // Every field as the parameter dialog shows it, each item read as the
    // plug-in reads it on OK.
    static JobRecord from_dialog(const simhost::Dialog& dialog);

    // The fields of the dialog the record has no value for.
    std::vector<std::string_view> missing() const;

    // A field's value; 0, false or empty when the record has none.
    long long integer(std::string_view name) const;
    double real(std::string_view name) const;
    bool flag(std::string_view name) const;
    std::string text(std::string_view name) const;
    // Integers and reals alike, as a real.
    double number(std::string_view name) const;

    // In the dialog's order.
    const std::vector<std::pair<std::string, Value>>& values() const { return values_; }

private:
    const Value* find(std::string_view name) const;

    std::vector<std::pair<std::string, Value>> values_;
};

} // namespace tessarion_cli
