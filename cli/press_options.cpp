/*
 * Checks the press options in three steps: each value as it is stored, then the options against
 * one another, then against the --set fields that the plan fills itself. Each step throws
 * UsageError at the first conflict it meets.
 */
#include "cli/press_options.h"

#include "cli/dialog_fields.h"
#include "cli/options.h"
#include "host/types.h"
#include "simhost/dialog/units.h"

namespace tessarion_cli {

bool is_press_option(std::string_view option)
{
    return option == "--repeat" || option == "--k-factor" || option == "--plate-thickness" || option == "--backing";
}

void set_press_option(PressOptions& press, std::string_view option, const std::string& value)
{
    const std::string what = std::string(option) + " " + value;
    // Read as points when no unit is named: the ruler's units are known only
    // once the label is read, and whether it is a length, and its sign, do
    // not depend on them.
    const auto points = simhost::parse_in_units(value, kHostUnitsPoints);
    if (!points) throw UsageError(what + ": not a length (a number in the ruler units, or with its unit: 12.5in, 317.5mm)");
    const bool backing = option == "--backing";
    // A backing of 0 passes, but a repeat, K factor or plate of 0 is refused.
    if (backing ? *points < 0 : *points <= 0)
        throw UsageError(what + (backing ? ": a backing is no thinner than 0" : ": must be more than 0"));
    // The text is kept rather than the points, because a bare number can change its meaning: 12.5
    // is checked above as 12.5 points, yet read_press takes it as 12.5 inches under an inch ruler.
    if (option == "--repeat") press.repeat = value;
    else if (option == "--k-factor") press.k_factor = value;
    else if (option == "--plate-thickness") press.plate_thickness = value;
    else press.backing = value;
}

void check_press_options(const PressOptions& press)
{
    if (press.k_factor && (press.plate_thickness || press.backing))
        throw UsageError("--k-factor, or --plate-thickness with --backing, not both: each gives the K factor");
    if (press.plate_thickness && !press.backing)
        throw UsageError("--plate-thickness needs --backing: K = 2 pi (plate - backing)");
    if (press.backing && !press.plate_thickness)
        throw UsageError("--backing needs --plate-thickness: K = 2 pi (plate - backing)");
    // Plate and backing are by now both given or both absent, so testing the plate covers the
    // backing too.
    if (!press.repeat && (press.k_factor || press.plate_thickness))
        throw UsageError(std::string(press.k_factor ? "--k-factor" : "--plate-thickness") +
                         " needs --repeat: the distortion is worked out over the cylinder's repeat");
}

void check_sets_against_press(const PressOptions& press, const std::vector<Setting>& sets)
{
    for (const auto& set : sets) {
        const auto field = find_field(set.field);
        // A field that find_field does not know is passed over here without an error.
        if (!field) continue;
        const bool rows = field->name == "AroundQuantity";
        const bool distortion = field->name == "DistortionAmt" || field->name == "DistortionOn";
        if (rows && press.repeat)
            throw UsageError("--set " + set.field + "=" + set.value + " and --repeat: the plan makes the rows around");
        // With --repeat alone the plan holds no distortion, so one set by hand is still allowed.
        if (distortion && (press.k_factor || press.plate_thickness))
            throw UsageError("--set " + set.field + "=" + set.value + " and the K factor: the plan makes the distortion");
    }
}

} // namespace tessarion_cli
