/* The handlers PluginMain dispatches to. */
#ifndef TESSARION_PLUGIN_HANDLERS_H
#define TESSARION_PLUGIN_HANDLERS_H

#include "host/host.h"

/* PluginMain calls the life-cycle handlers and handle_message directly; plugin_startup goes on to
   add_filters, and handle_message passes filter messages to the last two. Their HostErr travels
   back to the host. */
HostErr plugin_startup(HostMessageData* message);
HostErr add_filters(HostMessageData* message);
HostErr plugin_shutdown(HostMessageData* message);
HostErr plugin_unload(HostMessageData* message);
HostErr plugin_reload(HostMessageData* message);
HostErr handle_message(const char* caller, const char* selector, void* message);
HostErr filter_get_parameters(HostFilterMessage* message);
HostErr filter_go(HostFilterMessage* message);

#endif
