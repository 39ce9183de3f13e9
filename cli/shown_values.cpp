/*
 * Converts points to the document's ruler units and formats numbers for messages. ShownValues
 * fixes the unit name and the divisor once, and its lengths and field values all end in
 * short_number.
 */
#include "cli/shown_values.h"

#include <cmath>
#include <cstdio>

#include "formats/json_writer.h"
#include "host/types.h"

namespace tessarion_cli {

namespace {

double points_per_ruler_unit(int16_t ruler)
{
    switch (ruler) {
    case kHostRulerInches: return 72.0;
    case kHostRulerCentimeters: return 72.0 / 2.54;
    case kHostRulerPicas: return 12.0;
    case kHostRulerMillimeters: return 72.0 / 25.4;
    default: return 1.0;
    }
}

} // namespace

std::string short_number(double value)
{
    char text[64];
    // In fixed notation a huge double can run to over 300 digits and be cut off by the buffer; %g
    // stays short.
    if (!std::isfinite(value) || std::fabs(value) >= 1e9) {
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.4f", value);
    // The four decimals guarantee a point, so the loop stops there: "10.0000" becomes "10." and
    // then "10", keeping its own zero.
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and is stripped to "-0".
    if (out == "-0") out = "0";
    return out;
}

ShownValues::ShownValues(int16_t ruler_units)
    : ruler_name_(points_per_ruler_unit(ruler_units) == 1.0 ? "pt" : formats::ruler_units_name(ruler_units)),
      points_per_unit_(points_per_ruler_unit(ruler_units))
{
}

std::string ShownValues::length(double points) const { return short_number(points / points_per_unit_) + " " + ruler_name_; }

std::string ShownValues::value(const DialogField& field, double number) const
{
    switch (field.unit) {
    case FieldUnit::Ruler: return length(number);
    case FieldUnit::Points: return short_number(number) + " pt";
    case FieldUnit::Percent: return short_number(number) + " %";
    case FieldUnit::None: break;
    }
    return short_number(number);
}

} // namespace tessarion_cli
