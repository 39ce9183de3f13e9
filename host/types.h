/*
 * The host's basic types, error codes and constants.
 *
 * Everything that crosses the seam between the plug-in and the host is
 * declared in host/ and nowhere else.  These headers are plain C so that
 * both sides agree on layout whatever compiler builds them; they are also
 * the documentation of the seam.
 *
 * Contracts.  Every operation of a suite record has a comment of its own
 * directly above it: what it does, then a sentence beginning "Fails:" that
 * gives what it answers on failure (its error codes, or for an operation
 * without one the value it answers or that it does nothing) and what its
 * out-parameters hold then; "Fails: never" where it cannot fail.  The test
 * host_contracts counts the operations without such a sentence.
 *
 * Unless an operation's comment says otherwise:
 *  - A null pointer for a needed argument or out-parameter, or a stale
 *    reference (see Lifetimes), fails with kHostBadParameterErr; an
 *    operation without an error code then does nothing or answers its
 *    failure value.
 *  - Besides the failures it lists, any operation but those that "Fails:
 *    never" may fail of the host's own accord (out of memory at any call,
 *    say) before doing anything: with a code of the host's, or with its
 *    failure value.  Its out-parameters are then as its Fails: sentence
 *    gives them, or as they were.
 *  - A failed operation has changed nothing, and an out-parameter that its
 *    Fails: sentence does not name is left as it was.
 *
 * Lifetimes.  A reference is live from the operation that answers it until
 * the end given here; after that it is stale.  The host looks up what it is
 * handed, so a stale reference fails like a null one, except where this
 * says it is not always caught.
 *  - Art (HostArtRef, HostTextRunRef, the art of a text path, a plug-in
 *    object's result art): until the object, or the group or text object
 *    holding it, is disposed of.  A disposed object's reference fails as
 *    long as its document is open, except that the runs and text path of
 *    a disposed text are not caught by every Art suite operation.  The
 *    host may close or switch the document between messages: keep no art
 *    reference from one message to the next.
 *  - HostTextPathRef: as long as its text object.  HostDocumentRef,
 *    HostSwatchListRef, HostSwatchRef: while their document is the current
 *    one; a list or swatch of another document fails.
 *  - HostHandle and SP Blocks blocks: until disposed of or freed.  The
 *    address *handle holds changes with every resize; keep the handle, not
 *    the address.  The host may hand out the memory of a disposed handle or
 *    block again, so a stale one is not always caught: never use it.
 *  - HostActionParamsRef: until DeleteActionParams.
 *  - HostPluginRef, HostFilterRef, HostMenuItemRef: as long as the host
 *    runs, across Unload and Reload.
 *  - Dialog manager references (dialogs, items, lists, entries): from the
 *    dialog's init procedure until Modal returns; a drawer or a notifier
 *    only during the call of the procedure it is handed to; an icon until
 *    Destroy.  Stale dialogs, items, lists and entries always fail; a later
 *    drawer or icon may reuse a stale one's reference.
 *  - Suite tables: until released (see HostBasicSuite).
 *  - Strings and records handed to the host are copied before the
 *    operation returns; the host keeps no pointer into the plug-in's memory
 *    but the procedures, the dialog's user data and the message's globals
 *    it is given.
 */
#ifndef TESSARION_HOST_TYPES_H
#define TESSARION_HOST_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
#define HOST_EXTERN_C extern "C"
#else
#define HOST_EXTERN_C
#endif

/* Calling convention of every suite function and callback. */
#if defined(_WIN32) && !defined(_WIN64)
#define HOST_API __cdecl
#else
#define HOST_API
#endif

/* ---- Error codes ---------------------------------------------------------
 * 0 is success.  Other codes are small numbers as they stand, or four
 * characters packed into 32 bits with the first character in the most
 * significant byte. */
typedef int32_t HostErr;

#define HOST_FOURCC(a, b, c, d) \
    ((int32_t)(((uint32_t)(uint8_t)(a) << 24) | ((uint32_t)(uint8_t)(b) << 16) | \
               ((uint32_t)(uint8_t)(c) << 8) | (uint32_t)(uint8_t)(d)))

#define kHostNoErr            0
#define kHostCancelErr        HOST_FOURCC('S', 'T', 'O', 'P') /* the user cancelled */
#define kHostOutOfMemoryErr   HOST_FOURCC('!', 'M', 'E', 'M')
#define kHostCantErr          HOST_FOURCC('C', 'A', 'N', 'T') /* request cannot be carried out */
#define kHostBadSelectionErr  HOST_FOURCC('!', 's', 'e', 'l')
#define kHostSuiteNotFoundErr HOST_FOURCC('S', '!', 'F', 'd')
#define kHostBadParameterErr  HOST_FOURCC('P', 'A', 'R', 'M') /* null or out-of-range argument */
#define kHostNotFoundErr      HOST_FOURCC('!', 'F', 'n', 'd') /* no such key, action or object */
#define kHostNotImplementedErr HOST_FOURCC('!', 'I', 'm', 'p') /* operation not offered by this host */
#define kHostLockedErr        HOST_FOURCC('L', 'O', 'C', 'K') /* the target layer or art is locked */

/* ---- Geometry ------------------------------------------------------------
 * Page coordinates in points (1/72 inch): h grows to the right, v upward. */
typedef float HostReal;
typedef int32_t HostBool; /* 0 false, anything else true */

typedef struct HostPoint { HostReal h, v; } HostPoint;
/* A rectangle with top above bottom: top >= bottom for a normal rectangle. */
typedef struct HostRect { HostReal left, top, right, bottom; } HostRect;
/* Maps (h, v) to (a*h + c*v + tx, b*h + d*v + ty). */
typedef struct HostMatrix { HostReal a, b, c, d, tx, ty; } HostMatrix;

/* Integer rectangle and point of the dialog manager's drawers, in pixels,
 * v growing downward. */
typedef struct HostIntRect { int32_t left, top, right, bottom; } HostIntRect;
typedef struct HostIntPoint { int32_t h, v; } HostIntPoint;

/* ---- Opaque references ---------------------------------------------------*/
typedef struct HostPlugin_* HostPluginRef;     /* the plug-in as the host knows it */
typedef struct HostArt_* HostArtRef;           /* one art object of a document */
typedef struct HostSwatchList_* HostSwatchListRef;
typedef struct HostSwatch_* HostSwatchRef;
typedef struct HostTextPath_* HostTextPathRef;
typedef struct HostDocument_* HostDocumentRef;
typedef struct HostFilter_* HostFilterRef;
typedef struct HostMenuItem_* HostMenuItemRef;
typedef struct HostActionParams_* HostActionParamsRef;
/* A text run is an art object of its own: art operations such as
 * TransformArt and GetArtBounds accept it and act on the text it belongs to. */
typedef HostArtRef HostTextRunRef;
/* A movable block of host memory: *handle is the block's current address. */
typedef void** HostHandle;

/* ---- Art -----------------------------------------------------------------*/
typedef int16_t HostArtType;
#define kHostAnyArt          ((HostArtType)-1) /* matching: any kind */
#define kHostGroupArt        1
#define kHostPathArt         2
#define kHostCompoundPathArt 3
#define kHostTextArt         4
#define kHostPlacedArt       5
#define kHostRasterArt       6
#define kHostPluginArt       10

/* Paint order: where new or reordered art goes relative to a reference art. */
typedef int16_t HostPaintOrder;
#define kHostPlaceAbove         1 /* directly above the reference */
#define kHostPlaceBelow         2 /* directly below the reference */
#define kHostPlaceInsideOnTop   3 /* last (topmost) child of the reference group */
#define kHostPlaceInsideOnBottom 4 /* first (bottommost) child of the reference group */
#define kHostPlaceAboveAll      5 /* top of the current layer; reference ignored */
#define kHostPlaceBelowAll      6 /* bottom of the current layer; reference ignored */

/* Art attributes, as bits. */
#define kHostArtSelected 1
#define kHostArtLocked   2
#define kHostArtHidden   4

/* Bounds options. */
#define kHostGeometricBounds 2 /* the outline itself, no stroke */
#define kHostVisibleBounds   4 /* the outline grown by half the stroke width where stroked */

/* ---- Paths ---------------------------------------------------------------*/
typedef struct HostPathSegment {
    HostPoint p;     /* anchor */
    HostPoint in;    /* direction point of the curve arriving at p */
    HostPoint out;   /* direction point of the curve leaving p */
    HostBool corner; /* true: in and out are independent (a sharp corner) */
} HostPathSegment;

/* ---- Colors --------------------------------------------------------------
 * A 32-bit kind and 64 bytes of components: 68 bytes in all. */
typedef int32_t HostColorKind;
#define kHostGrayColor       0
#define kHostFourColor       1
#define kHostPatternColor    2
#define kHostCustomColor     3
#define kHostGradientColor   4
#define kHostThreeColor      5
#define kHostNoneColor       6

/* Custom colors, patterns and gradients are document objects named by a
 * document-wide id; the host resolves them. */
typedef struct HostGrayComponents { HostReal gray; /* 0 white .. 1 black */ } HostGrayComponents;
typedef struct HostFourComponents { HostReal cyan, magenta, yellow, black; } HostFourComponents;
typedef struct HostThreeComponents { HostReal red, green, blue; } HostThreeComponents;
typedef struct HostCustomComponents { uint32_t custom_id; HostReal tint; } HostCustomComponents;
typedef struct HostPatternComponents { uint32_t pattern_id; HostReal shift_dist, shift_angle; HostPoint scale; HostReal rotate; } HostPatternComponents;
/* A gradient color: the document's gradient gradient_id (its kind, spread
 * and stops) placed on the art.  In gradient space the ramp starts at origin
 * and runs length points at angle degrees (counterclockwise from h); a
 * radial ramp is the circle of radius length about origin, drawn out from
 * its focal point, which lies hilite_length (a fraction of the radius) from
 * origin at angle + hilite_angle degrees.  matrix maps gradient space onto
 * the page, and moves with the art when the art is transformed with
 * kHostTransformFillGradients. */
typedef struct HostGradientComponents {
    uint32_t gradient_id;
    HostPoint origin;
    HostReal angle, length;
    HostMatrix matrix;
    HostReal hilite_angle, hilite_length;
} HostGradientComponents;
#define kHostLinearGradient 0
#define kHostRadialGradient 1

typedef struct HostColor {
    HostColorKind kind;
    union {
        HostGrayComponents gray;
        HostFourComponents four;
        HostThreeComponents three;
        HostCustomComponents custom;
        HostPatternComponents pattern;
        HostGradientComponents gradient;
        uint8_t bytes[64];
    } c;
} HostColor;

/* ---- Path styles ---------------------------------------------------------*/
#define kHostMaxDashes 6
typedef struct HostDash { int32_t count; HostReal offset; HostReal array[kHostMaxDashes]; } HostDash;

typedef int32_t HostLineCap;  /* 0 butt, 1 round, 2 projecting */
typedef int32_t HostLineJoin; /* 0 miter, 1 round, 2 bevel */

typedef struct HostFillStyle { HostColor color; HostBool overprint; } HostFillStyle;
typedef struct HostStrokeStyle {
    HostColor color;
    HostBool overprint;
    HostReal width;
    HostDash dash;
    HostLineCap cap;
    HostLineJoin join;
    HostReal miter_limit;
} HostStrokeStyle;

typedef struct HostPathStyle {
    HostBool fill_paint;   /* the fill is painted */
    HostBool stroke_paint; /* the stroke is painted */
    HostFillStyle fill;
    HostStrokeStyle stroke;
    HostBool clip;         /* the path clips the rest of its clipping group */
    HostBool lock_clip;
    HostBool even_odd;     /* even-odd fill rule instead of non-zero winding */
    HostReal resolution;   /* flatness of the output device, in dots per inch */
} HostPathStyle;

/* ---- Matching art --------------------------------------------------------*/
typedef struct HostMatchingSpec {
    HostArtType type;  /* kind of art, or kHostAnyArt */
    int32_t which_attr; /* attribute bits to test */
    int32_t attr;       /* required values of those bits */
} HostMatchingSpec;

/* ---- Dialog manager units ------------------------------------------------*/
#define kHostUnitsNone        0
#define kHostUnitsPoints      1
#define kHostUnitsInches      2
#define kHostUnitsMillimeters 3
#define kHostUnitsCentimeters 4
#define kHostUnitsPicas       5
#define kHostUnitsPercent     6

/* Document ruler units. */
#define kHostRulerInches      1
#define kHostRulerCentimeters 2
#define kHostRulerPoints      3
#define kHostRulerPicas       4
#define kHostRulerMillimeters 5

/* Longest full path the file dialogs answer, not counting the terminator. */
#define kHostMaxPathLength 300

#endif
