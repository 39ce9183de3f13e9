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
     * released as often, and its table stays valid until then.
     * Fails: kHostSuiteNotFoundErr for a name or version the host does not
     * offer; after any failure but a null name *suite is null. */
    HostErr (HOST_API *AcquireSuite)(const char* name, int32_t version, const void** suite);
    /* Gives back one acquisition of the suite.
     * Fails: kHostBadParameterErr for a suite not held (or not offered). */
    HostErr (HOST_API *ReleaseSuite)(const char* name, int32_t version);
    /* True when the two strings are equal, byte for byte.  The plug-in
     * compares callers and selectors with it.
     * Fails: never; a null string equals nothing, not even null. */
    HostBool (HOST_API *IsEqual)(const char* a, const char* b);
} HostBasicSuite;

/* SP Blocks: plain memory blocks with a debug name, by which the host names
 * a block still allocated when it checks for leaks.  Blocks and MdMemory
 * handles share the host's memory budget. */
#define kHostBlocksSuiteName "SP Blocks Suite"
#define kHostBlocksSuiteVersion 2
typedef struct HostBlocksSuite {
    /* A new block of size bytes, all zero, written to *block; the debug
     * name (may be null) is copied.
     * Fails: kHostOutOfMemoryErr past the budget, kHostBadParameterErr for
     * a negative size; *block null either way. */
    HostErr (HOST_API *AllocateBlock)(int32_t size, const char* debug_name, void** block);
    /* Gives the block back; its address is stale from then on.
     * Fails: kHostBadParameterErr for a block not allocated here (or
     * already freed). */
    HostErr (HOST_API *FreeBlock)(void* block);
    /* A new block of new_size bytes holding the old one's bytes (cut, or
     * grown with zeros) under the new debug name, written to *new_block;
     * the old block is freed.  The address always changes.
     * Fails: kHostOutOfMemoryErr when a block of new_size does not fit the
     * budget beside the old one; kHostBadParameterErr for a block not
     * allocated here or a negative size.  The old block is then still
     * allocated and unchanged, and *new_block is left as it was. */
    HostErr (HOST_API *ReallocateBlock)(void* block, int32_t new_size, const char* debug_name, void** new_block);
} HostBlocksSuite;

/* SP Access: the host's record of a loaded plug-in.  Acquired by the plug-in,
 * never called. */
#define kHostAccessSuiteName "SP Access Suite"
#define kHostAccessSuiteVersion 3
typedef struct HostAccessSuite {
    /* The plug-in's file name without its folder, zero-terminated, cut to
     * fit size bytes.
     * Fails: kHostBadParameterErr for a null plug-in or name, or size 0 or
     * less; name is left as it was. */
    HostErr (HOST_API *GetPluginFileName)(HostPluginRef plugin, char* name, int32_t size);
    /* True while the plug-in's library is in memory.
     * Fails: kHostBadParameterErr for a null plug-in or loaded. */
    HostErr (HOST_API *IsPluginLoaded)(HostPluginRef plugin, HostBool* loaded);
} HostAccessSuite;

#endif
