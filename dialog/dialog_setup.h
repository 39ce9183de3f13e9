/* The parameter dialog's set-up and drawing. */
#ifndef TESSARION_DIALOG_DIALOG_SETUP_H
#define TESSARION_DIALOG_DIALOG_SETUP_H

#include "host/host.h"

/* Fills every item from the record behind the dialog's user data (the
 * parameter handle) in the document's ruler units, installs the buttons'
 * and the drawing procedures, measures the die and shows its size in items
 * 3 and 6.  Runs again after a Load: the popups keep their entries.
 * Answers 0, or the code that keeps the dialog from opening. */
HostErr HOST_API PluginDlgInitProc(AdmDialogRef dialog);

/* The dialog manager's drawing, and a frame around the marks' rows. */
void HOST_API PluginDlgDrawProc(AdmDialogRef dialog, AdmDrawerRef drawer);

#endif
