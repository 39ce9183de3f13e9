#ifndef TESSARION_DIALOG_ACQUIRE_PARAMETERS_H
#define TESSARION_DIALOG_ACQUIRE_PARAMETERS_H

#include "host/host.h"

/* Makes sure the filter has its record (a new one is filled from the host
 * preferences) and runs the parameter dialog over it: 0 when the user
 * accepts, STOP when not (the record is then as it was before), or an
 * allocation error. */
HostErr acquire_parameters(HostFilterMessage* message);

/* The OK button: ends the dialog, copies every item into the record and
 * writes every field to the host preferences. */
void HOST_API OkNotifyProc(AdmItemRef item, AdmNotifierRef notifier);

#endif
