/* The parameter dialog's Save and Load buttons, which exchange the record
 * with a settings file of the user's choosing. */
#ifndef TESSARION_DIALOG_SETTINGS_BUTTONS_H
#define TESSARION_DIALOG_SETTINGS_BUTTONS_H

#include "host/host.h"

/* The Save button: copies the dialog into the record and writes the record
 * to the file the user names, replacing it only once it is written whole
 * (see params/replace_file.h); a file its user could not write is refused. */
void HOST_API SaveNotifyProc(AdmItemRef item, AdmNotifierRef notifier);

/* The Load button: reads the file the user chooses into the record and
 * sets the dialog up again from it.  A format error is shown and stops the
 * reading; the dialog then keeps its values. */
void HOST_API LoadNotifyProc(AdmItemRef item, AdmNotifierRef notifier);

#endif
