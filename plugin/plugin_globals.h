/* The plug-in's globals block: allocated at start-up from SP Blocks, parked
 * in the host's message while the library is unloaded, freed at shutdown. */
#ifndef TESSARION_PLUGIN_PLUGIN_GLOBALS_H
#define TESSARION_PLUGIN_PLUGIN_GLOBALS_H

#include "host/host.h"

#define kMaxFilters 10

typedef struct PluginGlobals {
    HostFilterRef filterHandles[kMaxFilters]; /* in the order added; only the first is consulted */
    int32_t filterCount;
    const HostBasicSuite* basicSuite;         /* from the start-up message */
} PluginGlobals;

extern PluginGlobals* gPluginGlobals;

#endif
