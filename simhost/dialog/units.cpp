/*
 * Converts between a value in points and the text of a numeric item. Formatting divides by
 * points_per_unit and adds a suffix; parsing trims, reads a number and an optional unit, and
 * multiplies by the same table, so both directions agree. Percentages and plain numbers have the
 * factor 1 and pass through unscaled.
 */
#include "simhost/dialog/units.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "host/types.h"

namespace simhost {

namespace {

// Relies on the host's codes for the length units forming one run from points to picas.
bool is_length(int32_t units) { return units >= kHostUnitsPoints && units <= kHostUnitsPicas; }

const char* suffix(int32_t units)
{
    switch (units) {
    case kHostUnitsPoints: return " pt";
    case kHostUnitsInches: return " in";
    case kHostUnitsMillimeters: return " mm";
    case kHostUnitsCentimeters: return " cm";
    case kHostUnitsPicas: return " p";
    case kHostUnitsPercent: return "%";
    default: return "";
    }
}

std::string lower(std::string_view text)
{
    std::string out(text);
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The unit a typed suffix names, or nothing when it names none.
std::optional<int32_t> unit_named(std::string_view text)
{
    const std::string name = lower(text);
    if (name == "pt" || name == "pts" || name == "point" || name == "points") return kHostUnitsPoints;
    if (name == "in" || name == "inch" || name == "inches" || name == "\"") return kHostUnitsInches;
    if (name == "mm") return kHostUnitsMillimeters;
    if (name == "cm") return kHostUnitsCentimeters;
    if (name == "p" || name == "pc" || name == "pica" || name == "picas") return kHostUnitsPicas;
    if (name == "%") return kHostUnitsPercent;
    return std::nullopt;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

} // namespace

double points_per_unit(int32_t units)
{
    switch (units) {
    case kHostUnitsInches: return 72.0;
    case kHostUnitsMillimeters: return 72.0 / 25.4;
    case kHostUnitsCentimeters: return 72.0 / 2.54;
    case kHostUnitsPicas: return 12.0;
    default: return 1.0;
    }
}

std::string format_in_units(double value, int32_t units, int decimals)
{
    // The largest double has 309 digits before the point, so 400 leaves room for the sign, usual
    // decimals and suffix; snprintf cuts off anything longer.
    char text[400];
    // For example, 18 points in inches with 2 decimals is 18 / 72, shown as "0.25 in".
    std::snprintf(text, sizeof text, "%.*f%s", decimals, value / points_per_unit(units), suffix(units));
    return text;
}

std::optional<double> parse_in_units(std::string_view typed, int32_t units)
{
    std::string_view text = trim(typed);
    bool negative = false;
    // The sign is taken by hand because std::from_chars accepts no leading plus. A second sign
    // then fails the digit test below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits or a point first: no words such as "inf" or "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) return std::nullopt;
    double number = 0;
    // The fixed format reads no exponent: "1e3" stops after the 1, and "e3" is then refused as an
    // unknown unit.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    if (error != std::errc()) return std::nullopt;
    if (negative) number = -number;

    int32_t typed_units = units;
    const std::string_view rest = trim(std::string_view(end, static_cast<std::size_t>(text.data() + text.size() - end)));
    if (!rest.empty()) {
        const auto named = unit_named(rest);
        if (!named) return std::nullopt;
        // A length converts to any other length; a percentage stays one.
        const bool fits = *named == units || (is_length(*named) && is_length(units));
        if (!fits) return std::nullopt;
        typed_units = *named;
    }
    // "1 in" typed into a millimeter item gives 1 * 72 = 72 points, which format_in_units shows as
    // 25.4 mm.
    const double points = number * points_per_unit(typed_units);
    // Tested after conversion, since a number that fits a float may exceed it once multiplied, as
    // 1e38 would in inches.
    if (!std::isfinite(points) || std::fabs(points) > std::numeric_limits<float>::max()) return std::nullopt;
    return points;
}

} // namespace simhost
