/* The table of the suites the plug-in acquires, in the order of acquisition
 * and release. */
#ifndef TESSARION_PLUGIN_SUITE_TABLE_H
#define TESSARION_PLUGIN_SUITE_TABLE_H

#include <stdint.h>

#include "common/suite_list.h"
#include "host/host.h"

typedef struct SuiteEntry {
    const char* name;
    int32_t version;
    const void** suite; /* the variable that receives the suite */
} SuiteEntry;

/* One entry for each suite of the list. */
#define COUNT_SUITE(pointer, record, name, version) +1
enum { kSuiteCount = 0 PLUGIN_SUITES(COUNT_SUITE) };
#undef COUNT_SUITE
extern const SuiteEntry suite_table[kSuiteCount];

/* How deeply the plug-in is inside PluginMain with suites held: acquired at
 * 0, released at 1. */
extern int16_t suite_nesting;

HostErr acquire_suites(const HostBasicSuite* basic);
HostErr release_suites(const HostBasicSuite* basic);

#endif
