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
    /* Plays the action.  "adobe_selectAll" (no parameters) selects every
     * object that is neither locked nor hidden on unlocked, visible layers.
     * "adobe_move" reads "hozn" and "vtcl" (reals, points), "copy", "objt"
     * and "patn" (booleans): with copy it duplicates each selected object
     * that has no selected ancestor, puts each copy directly above its
     * original, moves it and leaves only the copies selected; without copy it
     * moves the selection.  An unknown action: kHostNotFoundErr; a missing
     * key: kHostBadParameterErr. */
    HostErr (HOST_API *PlayActionEvent)(const char* event, int32_t dialog_status, HostActionParamsRef params);
    HostErr (HOST_API *NewActionParams)(HostActionParamsRef* params);
    HostErr (HOST_API *DeleteActionParams)(HostActionParamsRef params);
    HostErr (HOST_API *SetActionReal)(HostActionParamsRef params, HostActionKey key, HostReal value);
    HostErr (HOST_API *SetActionBoolean)(HostActionParamsRef params, HostActionKey key, HostBool value);
} HostActionManagerSuite;

/* AI Preference: typed values by prefix and key, kept by the host between
 * sessions.  A key never written (or written with another type):
 * kHostNotFoundErr, and the value is left as it was. */
#define kHostPreferenceSuiteName "AI Preference Suite"
#define kHostPreferenceSuiteVersion 2
typedef struct HostPreferenceSuite {
    HostErr (HOST_API *GetBooleanPreference)(const char* prefix, const char* key, HostBool* value);
    HostErr (HOST_API *PutBooleanPreference)(const char* prefix, const char* key, HostBool value);
    HostErr (HOST_API *GetIntegerPreference)(const char* prefix, const char* key, int32_t* value);
    HostErr (HOST_API *PutIntegerPreference)(const char* prefix, const char* key, int32_t value);
    HostErr (HOST_API *GetRealPreference)(const char* prefix, const char* key, double* value);
    HostErr (HOST_API *PutRealPreference)(const char* prefix, const char* key, double value);
    /* Writes at most size bytes: a longer value is cut and still ends in a
     * zero byte. */
    HostErr (HOST_API *GetStringPreference)(const char* prefix, const char* key, char* value, int32_t size);
    HostErr (HOST_API *PutStringPreference)(const char* prefix, const char* key, const char* value);
} HostPreferenceSuite;

/* AI Document. */
#define kHostDocumentSuiteName "AI Document Suite"
#define kHostDocumentSuiteVersion 7
typedef struct HostDocumentSuite {
    /* A ruler code, kHostRulerInches .. kHostRulerMillimeters.  No document
     * open: kHostCantErr. */
    HostErr (HOST_API *GetDocumentRulerUnits)(int16_t* units);
    HostErr (HOST_API *GetDocument)(HostDocumentRef* document);
} HostDocumentSuite;

/* AI User: number conversions in the host's own text form.  Strings are
 * length-prefixed: a length byte, then that many characters. */
#define kHostUserSuiteName "AI User Suite"
#define kHostUserSuiteVersion 5
typedef struct HostUserSuite {
    /* The value with the given number of decimals into a 256-byte buffer. */
    HostErr (HOST_API *RealToCountedString)(HostReal value, int16_t decimals, unsigned char* text);
    /* Reads a number at the start of the text (leading blanks skipped).  No
     * number there: kHostBadParameterErr and *value is 0. */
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
    /* Adds a filter under its category and title; the host sends its
     * "AI Filter" messages with the handle written to *filter. */
    HostErr (HOST_API *AddFilter)(HostPluginRef self, const char* name, const HostFilterData* data,
                                  int32_t options, HostFilterRef* filter);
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
     * (unused here, 0). */
    HostErr (HOST_API *UpdateMenuItemAutomatically)(HostMenuItemRef item, int32_t action,
                                                    int32_t if_in_artwork, int32_t if_not_in_artwork,
                                                    int32_t if_selected, int32_t if_not_selected,
                                                    int32_t if_true, int32_t if_not_true);
    HostErr (HOST_API *IsMenuItemEnabled)(HostMenuItemRef item, HostBool* enabled);
} HostMenuSuite;

/* AI Random: acquired by the plug-in, never called. */
#define kHostRandomSuiteName "AI Random Suite"
#define kHostRandomSuiteVersion 3
typedef struct HostRandomSuite {
    HostReal (HOST_API *FloatRandom)(void); /* in [0, 1) */
    void (HOST_API *SetRandomSeed)(int32_t seed);
} HostRandomSuite;

#endif
