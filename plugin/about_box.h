#ifndef TESSARION_PLUGIN_ABOUT_BOX_H
#define TESSARION_PLUGIN_ABOUT_BOX_H

#include "host/host.h"

/* Runs the about box; answers the dialog's result. */
int32_t show_about_box(HostMessageData* message);

#endif
