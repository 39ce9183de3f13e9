// Numbers as the dialog manager's numeric items show them: a value held in
// points (or a plain number, or a percentage) shown in the item's units with
// a number of decimals, and typed text read back in those units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace simhost {

// Points in one of the unit (kHostUnits...); 1 for none, percent and
// unknown codes, whose numbers are taken as they stand.
double points_per_unit(int32_t units);

// "9.0000 pt", "0.3175 cm", "1.00%", "12": the value in the units with the
// decimals.
std::string format_in_units(double value, int32_t units, int decimals);

// What the user typed, in points: a decimal number, optionally followed by
// a unit ("pt", "in", "mm", "cm", "p" or "%"), read in the item's units
// when it names none.  Nothing when the text is not such a number, names a
// unit that does not go with the item's, or does not fit a single.
std::optional<double> parse_in_units(std::string_view text, int32_t units);

} // namespace simhost
