/*
 * Two independent switches over the host's ruler codes: one picks the unit of the dialog's items,
 * the other brings a length in points down to the ruler's unit and formats it as text.
 */
#include "dialog/ruler_units.h"

#include "common/message_buffer.h"
#include "host/host.h"

int32_t ruler_item_units(int16_t ruler)
{
    switch (ruler) {
    case kHostRulerInches: return kHostUnitsInches;
    case kHostRulerCentimeters: return kHostUnitsCentimeters;
    case kHostRulerPoints: return kHostUnitsPoints;
    case kHostRulerPicas: return kHostUnitsPicas;
    case kHostRulerMillimeters: return kHostUnitsMillimeters;
    default: return kHostUnitsInches;
    }
}

const char* format_die_size(float points, int16_t ruler)
{
    // Single-precision 72 and 12, double-precision 2.54 and 25.4.
    switch (ruler) {
    case kHostRulerInches: return format_message("%0.4f in", static_cast<double>(points / 72.0f));
    // The division is done in single precision and only then widened: 612 points give 8.5, then
    // "21.5900 cm". Moving the cast inside could change the last digit shown.
    case kHostRulerCentimeters: return format_message("%0.4f cm", static_cast<double>(points / 72.0f) * 2.54);
    case kHostRulerPicas: return format_message("%0.4f p", static_cast<double>(points / 12.0f));
    case kHostRulerMillimeters: return format_message("%0.3f mm", static_cast<double>(points / 72.0f) * 25.4);
    case kHostRulerPoints:
    default: return format_message("%0.0f pts", static_cast<double>(points));
    }
}
