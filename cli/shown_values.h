// Numbers as the command shows them to a person: lengths in the document's
// ruler units, as the dialog would show them.
#pragma once

#include <cstdint>
#include <string>

#include "cli/dialog_fields.h"

namespace tessarion_cli {

class ShownValues {
public:
    // The ruler code of the document (1 inches ... 5 millimeters).
    explicit ShownValues(int16_t ruler_units);

    // "0.125 in": points in the ruler units.
    std::string length(double points) const;
    // A field's value in its own unit: "9 mm", "0.5 pt", "99.5 %", "3".
    std::string value(const DialogField& field, double number) const;
    // "in", "mm", ...
    const std::string& ruler_name() const { return ruler_name_; }

private:
    std::string ruler_name_;
    double points_per_unit_;
};

// At most four decimals, without trailing zeros: "0.0833", "12.5", "-10".
std::string short_number(double value);

} // namespace tessarion_cli
