// The plate as JSON for scripts and tests: the document (ruler units,
// swatches, layers and their art in paint order), the job's final
// parameters and the alerts the plug-in showed.  formats/README.md is the
// contract.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "simhost/document/document.h"

namespace formats {

struct PlateReport {
    using Value = std::variant<long long, double, bool, std::string>;
    std::vector<std::pair<std::string, Value>> params;          // by field name, after Go
    std::vector<std::pair<std::string, Value>> accepted_params; // as the dialog accepted it
    struct Alert {
        std::string phase; // "dialog" or "go"
        std::string text;
    };
    std::vector<Alert> alerts;
    struct Warning {
        std::string file;
        long line = 0; // 0: no line
        std::string element;
        std::string message;
    };
    std::vector<Warning> warnings;
    std::size_t warnings_left_out = 0;
};

void write_json(simhost::Document& document, const PlateReport& report, std::ostream& out);
// Throws FormatError when the file cannot be written.
void write_json_file(simhost::Document& document, const PlateReport& report, const std::filesystem::path& file);

// The name of a ruler code: "in", "cm", "pt", "pc", "mm".
std::string ruler_units_name(int16_t code);

} // namespace formats
