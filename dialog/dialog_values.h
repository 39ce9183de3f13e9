/* Reading the parameter dialog's items back into the record. */
#ifndef TESSARION_DIALOG_DIALOG_VALUES_H
#define TESSARION_DIALOG_DIALOG_VALUES_H

#include <stdint.h>

#include "dialog/dialog_fields.h"
#include "host/host.h"

/* Copies every item into the record behind the parameter handle: lengths
 * in points, as the dialog manager converts them; nothing is bounded. */
void read_dialog_values(HostHandle parameters, AdmDialogRef dialog);

/* The items in the order they are read, one for each field. */
extern const int32_t dialog_read_order[kDialogFieldCount];

/* The index of the popup's chosen entry, from 0; 0 when none is chosen. */
int32_t popup_index(AdmItemRef item);

#endif
