/*
 * Compares what was typed with what the item holds afterwards and words the reason when they
 * differ. Text items are compared as strings; other items have the typed text parsed in the item's
 * units and compared as a number.
 */
#include "cli/typed_values.h"

#include "host/types.h"
#include "simhost/dialog/units.h"

namespace tessarion_cli {

namespace {

// What a numeric item takes, for the message.
std::string what_it_takes(const simhost::Item& item, const DialogField& field)
{
    const int32_t units = item.units();
    if (field.whole) return units == kHostUnitsPoints ? "a whole number of points" : "a whole number";
    if (units >= kHostUnitsPoints && units <= kHostUnitsPicas) {
        // The unit's name is whatever follows the space when 1 is formatted in that unit, so the
        // message uses the dialog's own spelling.
        const std::string shown = simhost::format_in_units(1, units, 0); // "1 mm"
        return "a length: a number in " + shown.substr(shown.find(' ') + 1) + ", or with its unit (pt, in, mm, cm, pc)";
    }
    if (units == kHostUnitsPercent) return "a percentage: a number, or a number and %";
    return "a number";
}

} // namespace

std::optional<std::string> refused_typing(const simhost::Item& item, const DialogField& field, const std::string& typed)
{
    if (field.kind == FieldItem::Text) {
        if (item.text() == typed) return std::nullopt;
        return "the item kept " + std::to_string(item.text().size()) + " of the " + std::to_string(typed.size()) +
               " characters typed";
    }
    // What the item makes of the text, asked of the dialog manager, against
    // what the item holds now.
    const auto meant = simhost::parse_in_units(typed, item.units());
    if (!meant) return "the item did not take it: it takes " + what_it_takes(item, field);
    // The comparison below is exact. A whole field is read as an integer, so typing 2.5 is refused
    // whatever integer the item settled on.
    const double held = field.whole ? static_cast<double>(item.int_value()) : item.value();
    if (held == *meant) return std::nullopt;
    if (field.whole) return "the item holds " + std::to_string(item.int_value()) + ": it takes " + what_it_takes(item, field);
    return "the item went back to " + item.text();
}

} // namespace tessarion_cli
