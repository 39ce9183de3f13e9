/* The suites of swatches and text. */
#ifndef TESSARION_HOST_TEXT_COLOR_SUITES_H
#define TESSARION_HOST_TEXT_COLOR_SUITES_H

#include "host/types.h"

/* AI Swatch List.  A document's list starts with "[None]" (kind none) and
 * "[Registration]" (a custom color of the registration ink, printed on every
 * plate), followed by the document's own swatches. */
#define kHostSwatchListSuiteName "AI Swatch List Suite"
#define kHostSwatchListSuiteVersion 4
typedef struct HostSwatchListSuite {
    /* The swatch list of the document; null means the current document. */
    HostErr (HOST_API *GetSwatchList)(HostDocumentRef document, HostSwatchListRef* list);
    /* The number of swatches; 0 for a null list. */
    int32_t (HOST_API *CountSwatches)(HostSwatchListRef list);
    /* The swatch at index (from 0); null past the end. */
    HostSwatchRef (HOST_API *GetNthSwatch)(HostSwatchListRef list, int32_t index);
    /* A null swatch: kHostBadParameterErr. */
    HostErr (HOST_API *GetSwatchColor)(HostSwatchRef swatch, HostColor* color);
    /* The name, zero-terminated, into a buffer of *length bytes; longer names
     * are cut.  On return *length holds the characters written. */
    HostErr (HOST_API *GetSwatchName)(HostSwatchRef swatch, char* name, int16_t* length);
} HostSwatchListSuite;

/* AI Text Run.  A text object holds its characters in runs, each with its
 * own font size and paint.  A run is an art handle of its own (see
 * HostTextRunRef): moving it moves the whole text once. */
#define kHostTextRunSuiteName "AI Text Run Suite"
#define kHostTextRunSuiteVersion 7
typedef struct HostTextRunSuite {
    /* The first run of a text object.  A new text object has one empty run
     * in the host's default font and size. */
    HostErr (HOST_API *GetFirstRun)(HostArtRef text, HostTextRunRef* run);
    /* The run after run in reading order; null after the last. */
    HostErr (HOST_API *GetNextRun)(HostTextRunRef run, HostTextRunRef* next);
    /* A new empty run ahead of run, in run's font, size and paint. */
    HostErr (HOST_API *InsertRun)(HostArtRef text, HostTextRunRef run, HostTextRunRef* new_run);
    /* Replaces the run's characters from start on with count characters. */
    HostErr (HOST_API *SetRunCharacters)(HostTextRunRef run, int32_t start, int16_t count, const char* characters);
    /* The number of characters in the run, counting its end; the run's
     * length stays as its characters make it. */
    HostErr (HOST_API *SetRunCharacterCount)(HostTextRunRef run, int32_t count);
    /* The number of characters in the run, counting its end. */
    HostErr (HOST_API *GetRunCharacterCount)(HostTextRunRef run, int32_t* count);
    /* The characters, zero-terminated, into a buffer of size bytes; longer
     * runs are cut. */
    HostErr (HOST_API *GetRunCharacters)(HostTextRunRef run, char* characters, int32_t size);
    HostErr (HOST_API *GetRunFontSize)(HostTextRunRef run, HostReal* size);
    /* A size of 0 or less: kHostBadParameterErr. */
    HostErr (HOST_API *SetRunFontSize)(HostTextRunRef run, HostReal size);
    /* The run's fill and stroke, as a path's style record. */
    HostErr (HOST_API *GetRunPaintStyle)(HostTextRunRef run, HostPathStyle* style);
    HostErr (HOST_API *SetRunPaintStyle)(HostTextRunRef run, const HostPathStyle* style);
} HostTextRunSuite;

/* AI Text Path: the line a point text object stands on. */
#define kHostTextPathSuiteName "AI Text Path Suite"
#define kHostTextPathSuiteVersion 4
typedef struct HostTextPathSuite {
    /* Not a text object: kHostBadParameterErr. */
    HostErr (HOST_API *GetTextPath)(HostArtRef text, HostTextPathRef* path);
    /* The text path as an art object: moving it moves its text once. */
    HostErr (HOST_API *GetTextPathArt)(HostTextPathRef path, HostArtRef* art);
} HostTextPathSuite;

#endif
