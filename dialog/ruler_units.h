/* The document's ruler units as the parameter dialog shows them: the item
 * units of its lengths, and the text of the die's measured size. */
#ifndef TESSARION_DIALOG_RULER_UNITS_H
#define TESSARION_DIALOG_RULER_UNITS_H

#include <stdint.h>

/* The dialog manager's units (kHostUnits...) for a ruler code; inches for a
 * code it does not know. */
int32_t ruler_item_units(int16_t ruler);

/* Formats a size in points into the shared message buffer in the ruler's
 * units ("612 pts", "25.400 mm"); answers the buffer.  A code it does not
 * know gives points. */
const char* format_die_size(float points, int16_t ruler);

#endif
