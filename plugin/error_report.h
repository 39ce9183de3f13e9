#ifndef TESSARION_PLUGIN_ERROR_REPORT_H
#define TESSARION_PLUGIN_ERROR_REPORT_H

#include "host/host.h"

/* Shows the error dialog for a code a handler returned; silent for 0 and
 * STOP and when the dialog manager is not held. */
void report_error(HostMessageData* message, HostErr code);

#endif
