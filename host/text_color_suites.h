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
    /* The swatch list of the document; null means the current document.
     * Fails: kHostCantErr with no document open; kHostBadParameterErr for
     * a document not the current one.  *list null after any failure. */
    HostErr (HOST_API *GetSwatchList)(HostDocumentRef document, HostSwatchListRef* list);
    /* The number of swatches.
     * Fails: 0 for a null or stale list. */
    int32_t (HOST_API *CountSwatches)(HostSwatchListRef list);
    /* The swatch at index (from 0).
     * Fails: null for an index outside the list, a null or stale list. */
    HostSwatchRef (HOST_API *GetNthSwatch)(HostSwatchListRef list, int32_t index);
    /* The swatch's color, into *color.
     * Fails: kHostBadParameterErr for a null or stale swatch; *color left
     * as it was. */
    HostErr (HOST_API *GetSwatchColor)(HostSwatchRef swatch, HostColor* color);
    /* The name, zero-terminated, into a buffer of *length bytes; longer names
     * are cut.  On return *length holds the characters written.
     * Fails: kHostBadParameterErr for a null or stale swatch, or *length 0
     * or less; name and *length left as they were. */
    HostErr (HOST_API *GetSwatchName)(HostSwatchRef swatch, char* name, int16_t* length);
} HostSwatchListSuite;

/* AI Text Run.  A text object holds its characters in runs, each with its
 * own font size and paint.  A run is an art handle of its own (see
 * HostTextRunRef): moving it moves the whole text once. */
#define kHostTextRunSuiteName "AI Text Run Suite"
#define kHostTextRunSuiteVersion 7
typedef struct HostTextRunSuite {
    /* The first run of a text object (or of the text any of its references
     * names).  A new text object has one empty run in the host's default
     * font and size, painted with a four-color black fill and no stroke.
     * Fails: kHostBadParameterErr for art that is stale or no text; *run
     * null after any failure. */
    HostErr (HOST_API *GetFirstRun)(HostArtRef text, HostTextRunRef* run);
    /* The run after run in reading order; null after the last.
     * Fails: kHostBadParameterErr for a run that is stale (its text
     * disposed of) or no run; *next null after any failure. */
    HostErr (HOST_API *GetNextRun)(HostTextRunRef run, HostTextRunRef* next);
    /* A new empty run ahead of run, in run's font, size and paint.
     * Fails: kHostBadParameterErr for a stale text, or a run that is stale
     * or not of that text; kHostOutOfMemoryErr past the document's memory
     * budget; *new_run null after any failure. */
    HostErr (HOST_API *InsertRun)(HostArtRef text, HostTextRunRef run, HostTextRunRef* new_run);
    /* Keeps the run's first start characters and puts the count characters
     * given (taken as they are, no terminator needed) after them.
     * Fails: as GetNextRun, and for a negative count or a start outside
     * 0 .. the run's length.  Out of memory, the run may have lost its
     * characters from start on. */
    HostErr (HOST_API *SetRunCharacters)(HostTextRunRef run, int32_t start, int16_t count, const char* characters);
    /* The number of characters in the run, counting its end; the run's
     * length stays as its characters make it, so this changes nothing.
     * Fails: as GetNextRun, and for a count below 1. */
    HostErr (HOST_API *SetRunCharacterCount)(HostTextRunRef run, int32_t count);
    /* The number of characters in the run, counting its end.
     * Fails: as GetNextRun; *count left as it was. */
    HostErr (HOST_API *GetRunCharacterCount)(HostTextRunRef run, int32_t* count);
    /* The characters, zero-terminated, into a buffer of size bytes; longer
     * runs are cut.
     * Fails: as GetNextRun, and for size 0 or less; characters left as
     * they were. */
    HostErr (HOST_API *GetRunCharacters)(HostTextRunRef run, char* characters, int32_t size);
    /* The run's font size in points.
     * Fails: as GetNextRun; *size left as it was. */
    HostErr (HOST_API *GetRunFontSize)(HostTextRunRef run, HostReal* size);
    /* Sets the run's font size in points.
     * Fails: as GetNextRun, and for a size of 0 or less or not a number. */
    HostErr (HOST_API *SetRunFontSize)(HostTextRunRef run, HostReal size);
    /* The run's fill and stroke, as a path's style record.
     * Fails: as GetNextRun; *style left as it was. */
    HostErr (HOST_API *GetRunPaintStyle)(HostTextRunRef run, HostPathStyle* style);
    /* Replaces the run's fill and stroke with a copy of *style, taken as it
     * is.  Fails: as GetNextRun. */
    HostErr (HOST_API *SetRunPaintStyle)(HostTextRunRef run, const HostPathStyle* style);
} HostTextRunSuite;

/* AI Text Path: the line a point text object stands on. */
#define kHostTextPathSuiteName "AI Text Path Suite"
#define kHostTextPathSuiteVersion 4
typedef struct HostTextPathSuite {
    /* The text path of a text object (or of the text any of its references
     * names).
     * Fails: kHostBadParameterErr for art that is stale or no text; *path
     * null after any failure. */
    HostErr (HOST_API *GetTextPath)(HostArtRef text, HostTextPathRef* path);
    /* The text path as an art object: moving it moves its text once, and
     * its bounds are the text's.
     * Fails: kHostBadParameterErr for a null path or one whose text is
     * disposed of; *art null after any failure. */
    HostErr (HOST_API *GetTextPathArt)(HostTextPathRef path, HostArtRef* art);
} HostTextPathSuite;

#endif
