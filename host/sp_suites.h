/* The SP suites: acquiring suites, host memory blocks, plug-in access. */
#ifndef TESSARION_HOST_SP_SUITES_H
#define TESSARION_HOST_SP_SUITES_H

#include "host/types.h"

/* SP Basic: handed to the plug-in in every message. */
#define kHostBasicSuiteName "SP Basic Suite"
#define kHostBasicSuiteVersion 4
typedef struct HostBasicSuite {
    /* Looks the suite up by exact name and version and writes its function
     * table to *suite.  Each successful acquire counts; the suite must be
     * released as often.  Unknown name or version: kHostSuiteNotFoundErr and
     * *suite is set to null. */
    HostErr (HOST_API *AcquireSuite)(const char* name, int32_t version, const void** suite);
    /* Gives back one acquisition.  A suite not held: kHostBadParameterErr. */
    HostErr (HOST_API *ReleaseSuite)(const char* name, int32_t version);
    /* True when the two strings are equal, byte for byte.  The plug-in
     * compares callers and selectors with it. */
    HostBool (HOST_API *IsEqual)(const char* a, const char* b);
} HostBasicSuite;

/* SP Blocks: plain memory blocks with a debug name.  The host keeps a budget;
 * past it AllocateBlock answers kHostOutOfMemoryErr and *block is null.
 * Blocks not freed by shutdown are reported by the host as leaks. */
#define kHostBlocksSuiteName "SP Blocks Suite"
#define kHostBlocksSuiteVersion 2
typedef struct HostBlocksSuite {
    HostErr (HOST_API *AllocateBlock)(int32_t size, const char* debug_name, void** block);
    /* A block that this suite did not allocate: kHostBadParameterErr. */
    HostErr (HOST_API *FreeBlock)(void* block);
    HostErr (HOST_API *ReallocateBlock)(void* block, int32_t new_size, const char* debug_name, void** new_block);
} HostBlocksSuite;

/* SP Access: the host's record of a loaded plug-in.  Acquired by the plug-in,
 * never called. */
#define kHostAccessSuiteName "SP Access Suite"
#define kHostAccessSuiteVersion 3
typedef struct HostAccessSuite {
    /* The plug-in's file name, zero-terminated, cut to size. */
    HostErr (HOST_API *GetPluginFileName)(HostPluginRef plugin, char* name, int32_t size);
    /* True while the plug-in's library is in memory. */
    HostErr (HOST_API *IsPluginLoaded)(HostPluginRef plugin, HostBool* loaded);
} HostAccessSuite;

#endif
