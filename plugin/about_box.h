#ifndef TESSARION_PLUGIN_ABOUT_BOX_H
#define TESSARION_PLUGIN_ABOUT_BOX_H

#include "host/host.h"

#define kAboutDialogId 16050
#define kAboutLogoItem 151

/* Runs the about box; answers the dialog's result. */
int32_t show_about_box(HostMessageData* message);

/* Installs the logo's draw procedure on item 151; answers 0. */
HostErr HOST_API AboutDlgInitProc(AdmDialogRef dialog);

#endif
