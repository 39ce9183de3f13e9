/* The suites of the application: actions, preferences, the document, user
 * conversions, filters, menus, random numbers. */
#ifndef TESSARION_HOST_APP_SUITES_H
#define TESSARION_HOST_APP_SUITES_H

#include "host/types.h"

/* AI Action Manager: the host's own commands, played by name. */
#define kHostActionManagerSuiteName "AI Action Manager Suite"
#define kHostActionManagerSuiteVersion 2
#define kHostActionDialogOn 0       /* the action may show its dialog */
#define kHostActionDialogOff 3      /* play without showing a dialog */
typedef uint32_t HostActionKey;     /* four characters, first in the most significant byte */
typedef struct HostActionManagerSuite {
    /* Plays the action in the current document; it never shows a dialog,
     * whatever dialog_status says.  "adobe_selectAll" (params unused)
     * clears the selection, then selects every object that is neither
     * locked nor hidden (itself, through a container or through its layer),
     * a container only when all it holds is selected.  "adobe_move" reads
     * "hozn" and "vtcl" (reals, points), "copy", "objt" and "patn"
     * (booleans) and takes each selected object that has no selected
     * ancestor: with copy it duplicates it, puts the copy directly above
     * the original and leaves only the copies selected; then, with objt, it
     * moves those objects (the copies, or the originals) by hozn, vtcl.
     * Fails: kHostCantErr with no document open; kHostNotFoundErr for
     * another action; kHostBadParameterErr when params is no live block or
     * lacks one of the five keys (with its type), nothing moved;
     * kHostOutOfMemoryErr when a copy would pass the document's memory
     * budget, and the objects already moved or copied stay so. */
    HostErr (HOST_API *PlayActionEvent)(const char* event, int32_t dialog_status, HostActionParamsRef params);
    /* A new empty parameter block, written to *params.  It is host memory
     * under the budget: delete it with DeleteActionParams.
     * Fails: kHostOutOfMemoryErr past the budget; *params null after any
     * failure. */
    HostErr (HOST_API *NewActionParams)(HostActionParamsRef* params);
    /* Frees the block; params is stale from then on.
     * Fails: kHostBadParameterErr for a block not live. */
    HostErr (HOST_API *DeleteActionParams)(HostActionParamsRef params);
    /* Puts a real under the key, replacing what the key held.
     * Fails: kHostBadParameterErr for a block not live; kHostOutOfMemoryErr
     * for a 33rd key (a block holds 32). */
    HostErr (HOST_API *SetActionReal)(HostActionParamsRef params, HostActionKey key, HostReal value);
    /* Puts a boolean under the key, replacing what the key held.
     * Fails: as SetActionReal. */
    HostErr (HOST_API *SetActionBoolean)(HostActionParamsRef params, HostActionKey key, HostBool value);
} HostActionManagerSuite;

/* AI Preference: typed values by prefix and key, kept by the host between
 * sessions.  Each key holds one value of one type. */
#define kHostPreferenceSuiteName "AI Preference Suite"
#define kHostPreferenceSuiteVersion 2
typedef struct HostPreferenceSuite {
    /* The boolean stored under the key, into *value.
     * Fails: kHostNotFoundErr for a key never put, or put with another
     * type; *value is left as it was. */
    HostErr (HOST_API *GetBooleanPreference)(const char* prefix, const char* key, HostBool* value);
    /* Stores the value under the key, replacing whatever it held, and keeps
     * it for later sessions at once.
     * Fails: kHostCantErr when the host cannot save its preferences; the
     * key then keeps what it held. */
    HostErr (HOST_API *PutBooleanPreference)(const char* prefix, const char* key, HostBool value);
    /* The integer stored under the key.  Fails: as GetBooleanPreference. */
    HostErr (HOST_API *GetIntegerPreference)(const char* prefix, const char* key, int32_t* value);
    /* Stores an integer.  Fails: as PutBooleanPreference. */
    HostErr (HOST_API *PutIntegerPreference)(const char* prefix, const char* key, int32_t value);
    /* The real stored under the key.  Fails: as GetBooleanPreference. */
    HostErr (HOST_API *GetRealPreference)(const char* prefix, const char* key, double* value);
    /* Stores a real.  Fails: as PutBooleanPreference. */
    HostErr (HOST_API *PutRealPreference)(const char* prefix, const char* key, double value);
    /* The string stored under the key, in at most size bytes: a longer
     * value is cut and still ends in a zero byte.
     * Fails: as GetBooleanPreference, and kHostBadParameterErr for size 0
     * or less; value is left as it was. */
    HostErr (HOST_API *GetStringPreference)(const char* prefix, const char* key, char* value, int32_t size);
    /* Stores a copy of the string.  Fails: as PutBooleanPreference. */
    HostErr (HOST_API *PutStringPreference)(const char* prefix, const char* key, const char* value);
} HostPreferenceSuite;

/* AI Document. */
#define kHostDocumentSuiteName "AI Document Suite"
#define kHostDocumentSuiteVersion 7
typedef struct HostDocumentSuite {
    /* The current document's ruler units, a code kHostRulerInches ..
     * kHostRulerMillimeters.
     * Fails: kHostCantErr with no document open; *units left as it was. */
    HostErr (HOST_API *GetDocumentRulerUnits)(int16_t* units);
    /* The current document.
     * Fails: kHostCantErr with no document open, *document null. */
    HostErr (HOST_API *GetDocument)(HostDocumentRef* document);
} HostDocumentSuite;

/* AI User: number conversions in the host's own text form.  Strings are
 * length-prefixed: a length byte, then that many characters. */
#define kHostUserSuiteName "AI User Suite"
#define kHostUserSuiteVersion 5
typedef struct HostUserSuite {
    /* The value in fixed-point notation with the given number of decimals
     * (at most 20), into a 256-byte buffer.
     * Fails: kHostBadParameterErr for negative decimals; text is left as it
     * was. */
    HostErr (HOST_API *RealToCountedString)(HostReal value, int16_t decimals, unsigned char* text);
    /* Reads a decimal number at the start of the text (leading blanks and
     * tabs skipped, what follows it ignored).
     * Fails: kHostBadParameterErr when no number starts there or it is
     * beyond a HostReal's range; *value is then 0. */
    HostErr (HOST_API *CountedStringToReal)(const unsigned char* text, HostReal* value);
} HostUserSuite;

/* AI Filter: entries of the Filter menu. */
#define kHostFilterSuiteName "AI Filter Suite"
#define kHostFilterSuiteVersion 2
typedef struct HostFilterData {
    const unsigned char* category; /* length-prefixed, copied by the host */
    const unsigned char* title;    /* length-prefixed, copied by the host */
} HostFilterData;
typedef struct HostFilterSuite {
    /* Adds a filter to the Filter menu under its category and title; the
     * host sends its "AI Filter" messages with the reference written to
     * *filter, and keeps its parameter handle between runs.
     * Fails: kHostBadParameterErr for a null name, data or filter; *filter
     * left as it was.  self is not looked at. */
    HostErr (HOST_API *AddFilter)(HostPluginRef self, const char* name, const HostFilterData* data,
                                  int32_t options, HostFilterRef* filter);
    /* The filter's item of the Filter menu.
     * Fails: kHostBadParameterErr for a null filter or item; *item left as
     * it was.  A reference not from AddFilter is not caught. */
    HostErr (HOST_API *GetFilterMenuItem)(HostFilterRef filter, HostMenuItemRef* item);
} HostFilterSuite;

/* AI Menu. */
#define kHostMenuSuiteName "AI Menu Suite"
#define kHostMenuSuiteVersion 7
#define kHostMenuAutoEnable 1 /* action: enable the item when the conditions hold */
#define kHostIfPath         2 /* condition bit: a path among the objects */
#define kHostIfGroup        4
#define kHostIfText         8
typedef struct HostMenuSuite {
    /* The host enables (or, for any other action, disables) the item by
     * itself whenever the document changes, testing each nonzero condition
     * word: art of those kinds in the document, none in the document, among
     * the selected objects, none selected, and two words of document state
     * (unused here, 0).  Replaces the item's earlier conditions.
     * Fails: kHostBadParameterErr for a null item.  A reference not from
     * GetFilterMenuItem is not caught. */
    HostErr (HOST_API *UpdateMenuItemAutomatically)(HostMenuItemRef item, int32_t action,
                                                    int32_t if_in_artwork, int32_t if_not_in_artwork,
                                                    int32_t if_selected, int32_t if_not_selected,
                                                    int32_t if_true, int32_t if_not_true);
    /* Whether the item is enabled now, in the current document; an item
     * without automatic enabling always is.
     * Fails: kHostBadParameterErr for a null item or enabled; kHostCantErr
     * with no document open. */
    HostErr (HOST_API *IsMenuItemEnabled)(HostMenuItemRef item, HostBool* enabled);
} HostMenuSuite;

/* AI Random: acquired by the plug-in, never called. */
#define kHostRandomSuiteName "AI Random Suite"
#define kHostRandomSuiteVersion 3
typedef struct HostRandomSuite {
    /* The next number of the host's sequence, in [0, 1).
     * Fails: never. */
    HostReal (HOST_API *FloatRandom)(void);
    /* Restarts the sequence: the same seed gives the same numbers.
     * Fails: never. */
    void (HOST_API *SetRandomSeed)(int32_t seed);
} HostRandomSuite;

#endif
