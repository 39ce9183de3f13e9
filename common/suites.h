/* The host suites the plug-in holds while it handles a message, one pointer
 * for each suite of the list in common/suite_list.h.
 *
 * Filled by acquire_suites on the outermost entry into PluginMain and
 * cleared by release_suites on the outermost exit; every subsystem calls the
 * host only through these pointers. */
#ifndef TESSARION_COMMON_SUITES_H
#define TESSARION_COMMON_SUITES_H

#include "common/suite_list.h"

#define DECLARE_SUITE_POINTER(pointer, record, name, version) extern const record* pointer;
PLUGIN_SUITES(DECLARE_SUITE_POINTER)
#undef DECLARE_SUITE_POINTER

#endif
