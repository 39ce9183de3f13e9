// The press as the command line gives it: the print cylinder's repeat and
// what the distortion is worked out from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarion_cli {

struct Setting;

// The press as the command line gives it, each length as typed: a number in
// the document's ruler units, or one with its unit ("12.5in", "317.5mm").
struct PressOptions {
    std::optional<std::string> repeat, k_factor, plate_thickness, backing;

    bool wanted() const { return repeat || k_factor || plate_thickness || backing; }
};

// --repeat, --k-factor, --plate-thickness or --backing.
bool is_press_option(std::string_view option);
// Keeps the option's value; throws UsageError for one that is not a length
// the option can take.
void set_press_option(PressOptions& press, std::string_view option, const std::string& value);
// Throws UsageError for options that make no plan together: K without the
// repeat, K both given and worked out, a plate without its backing.
void check_press_options(const PressOptions& press);
// Throws UsageError for a --set of a field the plan types (the rows, the
// distortion), which could not both hold.
void check_sets_against_press(const PressOptions& press, const std::vector<Setting>& sets);

} // namespace tessarion_cli
