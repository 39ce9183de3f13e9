/*
 * Works out how many rows of a die fill the cylinder's repeat, the gap left after each, and the
 * distortion that K calls for. read_press turns the typed lengths into points and throws
 * UsageError for bad options. plan_press takes that press and answers with a plan or a refusal,
 * and describe and plan_settings turn the plan into a sentence and into dialog settings. The ruler
 * matters for reading bare numbers and showing lengths, not for the arithmetic.
 */
#include "cli/press_plan.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "host/types.h"
#include "simhost/dialog/units.h"

namespace tessarion_cli {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct RulerUnit {
    int32_t item_units;
    const char* name;
};

RulerUnit ruler_unit(int16_t ruler)
{
    switch (ruler) {
    case kHostRulerCentimeters: return {kHostUnitsCentimeters, "cm"};
    case kHostRulerPoints: return {kHostUnitsPoints, "pt"};
    case kHostRulerPicas: return {kHostUnitsPicas, "pc"};
    case kHostRulerMillimeters: return {kHostUnitsMillimeters, "mm"};
    // Inches, as the dialog shows lengths for any other ruler.
    default: return {kHostUnitsInches, "in"};
    }
}

double length(const char* option, const std::string& text, int16_t ruler)
{
    const auto points = simhost::parse_in_units(text, ruler_unit(ruler).item_units);
    if (!points) throw UsageError(std::string(option) + " " + text + ": not a length");
    return *points;
}

// "1.75 in": at most four decimals, and no zeros after the last digit.
std::string in_ruler(double points, int16_t ruler)
{
    const RulerUnit unit = ruler_unit(ruler);
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", points / simhost::points_per_unit(unit.item_units));
    // The four decimals put a point in the text, which keeps the trimming from eating a whole
    // number's own zeros: 10.0000 stops at "10." and then becomes 10.
    std::string number = text;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    // A hair below zero prints as -0.0000 and trims to -0, as can happen to the gap of a die that
    // is over the repeat but within the tolerance.
    if (number == "-0") number = "0";
    return number + " " + unit.name;
}

PlanOutcome refuse(std::string why) { return {std::nullopt, std::move(why)}; }

} // namespace

Press read_press(const PressOptions& options, int16_t ruler)
{
    // At least one press option must be given. This check then ensures that repeat is set and that
    // a plate comes with its backing, which the dereferences below rely on.
    check_press_options(options);
    Press press;
    press.repeat = length("--repeat", *options.repeat, ruler);
    if (options.k_factor) press.k_factor = length("--k-factor", *options.k_factor, ruler);
    if (options.plate_thickness) {
        const double plate = length("--plate-thickness", *options.plate_thickness, ruler);
        const double backing = length("--backing", *options.backing, ruler);
        if (plate <= backing)
            throw UsageError("--plate-thickness " + in_ruler(plate, ruler) + " is no thicker than --backing " +
                             in_ruler(backing, ruler) + ": the plate stands on its backing");
        // A plate of 0.067 in on a backing of 0.005 in gives K = 2 pi x 0.062 = 0.3896 in.
        press.k_factor = 2 * kPi * (plate - backing);
    }
    if (press.k_factor && *press.k_factor >= press.repeat)
        throw UsageError("K " + in_ruler(*press.k_factor, ruler) + " is not less than the " +
                         in_ruler(press.repeat, ruler) + " repeat: it would shrink the art to nothing");
    return press;
}

PlanOutcome plan_press(const Press& press, double die_height, double min_gap, int16_t ruler)
{
    // The negated comparison refuses NaN as well as zero and negative heights.
    if (!(die_height > 0)) return refuse("the die has no height: nothing to fill the repeat with");
    if (die_height > press.repeat * (1 + kRepeatTolerance))
        return refuse("the die is " + in_ruler(die_height, ruler) + " high, taller than the " +
                      in_ruler(press.repeat, ruler) + " repeat: not one label fits around the cylinder");
    if (!(min_gap >= 0))
        return refuse("the gap between rows (AcrossGap) is " + in_ruler(min_gap, ruler) +
                      ": labels around the cylinder cannot overlap");
    // The checks above keep the divisor over zero. A 900 pt repeat with a 126 pt die and no least
    // gap gives 7.14, so 7 rows, and the gap becomes 900 / 7 - 126 = 2.57 pt. The tolerance keeps
    // an exact fit that rounding brings to 6.9999999 from losing a row.
    const double rows = std::floor(press.repeat * (1 + kRepeatTolerance) / (die_height + min_gap));
    if (rows < 1)
        return refuse("a die " + in_ruler(die_height, ruler) + " high with a gap of at least " + in_ruler(min_gap, ruler) +
                      " (AcrossGap) does not fit in the " + in_ruler(press.repeat, ruler) + " repeat");
    // This must come before the cast below, since converting a double beyond the int32_t range is
    // undefined.
    if (rows > std::numeric_limits<int32_t>::max())
        return refuse("the " + in_ruler(press.repeat, ruler) + " repeat holds more rows of a die " +
                      in_ruler(die_height, ruler) + " high than a plate can have");
    PressPlan plan;
    plan.press = press;
    plan.die_height = die_height;
    plan.around = static_cast<int32_t>(rows);
    // The rows and their gaps add up to the repeat: the gap after the last
    // row closes the circle to the first.
    plan.gap = press.repeat / rows - die_height;
    // With a 12.5 in repeat and K 0.3896 in, this is 100 x 12.1104 / 12.5 = 96.88 percent.
    // read_press keeps K below the repeat, so the result stays above 0.
    if (press.k_factor) plan.distortion = 100 * (press.repeat - *press.k_factor) / press.repeat;
    return {plan, {}};
}

std::string describe(const PressPlan& plan, int16_t ruler)
{
    std::string text = std::to_string(plan.around) + " around \u00d7 " + in_ruler(plan.die_height, ruler) + " + " +
                       in_ruler(plan.gap, ruler) + " gap = " + in_ruler(plan.press.repeat, ruler) + " repeat";
    if (plan.distortion) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.2f %%", *plan.distortion);
        text += "; distortion " + std::string(percent) + " for K " + in_ruler(*plan.press.k_factor, ruler);
    }
    return text;
}

std::vector<Setting> plan_settings(const PressPlan& plan)
{
    char gap[64];
    // In points, which any ruler's item takes, so nothing is lost to the
    // ruler's units.
    std::snprintf(gap, sizeof gap, "%.6f pt", plan.gap);
    std::vector<Setting> settings = {{"AroundQuantity", std::to_string(plan.around)}, {"AcrossGap", gap}};
    // Without K neither distortion field is listed, so a --set of them that
    // check_sets_against_press let through is not contradicted.
    if (plan.distortion) {
        char percent[64];
        std::snprintf(percent, sizeof percent, "%.6f", *plan.distortion);
        settings.push_back({"DistortionAmt", percent});
        settings.push_back({"DistortionOn", "on"});
    }
    return settings;
}

} // namespace tessarion_cli
