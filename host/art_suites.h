/* The suites that read and build art: memory handles, matching, art objects,
 * real math, paths, path styles, shapes, groups, transforms, plug-in groups. */
#ifndef TESSARION_HOST_ART_SUITES_H
#define TESSARION_HOST_ART_SUITES_H

#include "host/types.h"

/* AI MdMemory: movable handles.  Out of budget: kHostOutOfMemoryErr. */
#define kHostMdMemorySuiteName "AI MdMemory Suite"
#define kHostMdMemorySuiteVersion 1
typedef struct HostMdMemorySuite {
    /* A new handle of size bytes, all zero, written to *handle. */
    HostErr (HOST_API *MdMemoryNewHandle)(int32_t size, HostHandle* handle);
    /* A handle this suite did not make: kHostBadParameterErr. */
    HostErr (HOST_API *MdMemoryDisposeHandle)(HostHandle handle);
    HostErr (HOST_API *MdMemoryGetSize)(HostHandle handle, int32_t* size);
    HostErr (HOST_API *MdMemoryResize)(HostHandle handle, int32_t new_size);
} HostMdMemorySuite;

/* AI Matching Art. */
#define kHostMatchingArtSuiteName "AI Matching Art Suite"
#define kHostMatchingArtSuiteVersion 4
typedef struct HostMatchingArtSuite {
    /* Every art object of the current document, at every depth of groups and
     * compound paths (the containers included), that matches one of the specs:
     * its type equals the matching spec's (or that spec says kHostAnyArt) and its
     * attribute bits selected by which_attr equal attr.  A text object,
     * placed image or plug-in object is one entry: what it holds is never
     * listed.  The objects come in paint order, back to front, as a new
     * MdMemory handle of HostArtRef that the caller disposes of; with no match
     * *count is 0 and *matches is null. */
    HostErr (HOST_API *GetMatchingArt)(const HostMatchingSpec* specs, int16_t spec_count,
                                       HostArtRef*** matches, int32_t* count);
    /* The same for the selection: every selected object. */
    HostErr (HOST_API *GetSelectedArt)(HostArtRef*** matches, int32_t* count);
} HostMatchingArtSuite;

/* AI Art. */
#define kHostArtSuiteName "AI Art Suite"
#define kHostArtSuiteVersion 9
typedef struct HostArtSuite {
    /* A new, empty object of the type (group, path, compound path, text),
     * placed by the paint order relative to prep (ignored for above all and
     * below all, which refer to the current layer).  Placing inside needs a
     * group or compound path as prep.  A locked or hidden current layer:
     * kHostLockedErr. */
    HostErr (HOST_API *NewArt)(HostArtType type, HostPaintOrder order, HostArtRef prep, HostArtRef* art);
    /* Removes the object and all it holds from the document. */
    HostErr (HOST_API *DisposeArt)(HostArtRef art);
    /* Moves the object to the place the paint order gives. */
    HostErr (HOST_API *ReorderArt)(HostArtRef art, HostPaintOrder order, HostArtRef prep);
    HostErr (HOST_API *GetArtType)(HostArtRef art, HostArtType* type);
    /* The group or compound path holding the object; null at the top of a layer. */
    HostErr (HOST_API *GetArtParent)(HostArtRef art, HostArtRef* parent);
    /* The bottommost child of a group or compound path; null when it is empty
     * or has no children. */
    HostErr (HOST_API *GetArtFirstChild)(HostArtRef art, HostArtRef* child);
    /* The next object above in the same parent; null for the topmost. */
    HostErr (HOST_API *GetArtSibling)(HostArtRef art, HostArtRef* sibling);
    HostErr (HOST_API *GetArtPriorSibling)(HostArtRef art, HostArtRef* sibling);
    /* The visible bounds (option kHostVisibleBounds). */
    HostErr (HOST_API *GetArtBounds)(HostArtRef art, HostRect* bounds);
    /* The bounds under the options, after the matrix when one is given (null:
     * none).  Curves give their true extents; containers the union of their
     * members; an empty container: kHostCantErr. */
    HostErr (HOST_API *GetArtTransformBounds)(HostArtRef art, const HostMatrix* matrix, int32_t options, HostRect* bounds);
    /* The attribute bits of which_attr, of the object itself. */
    HostErr (HOST_API *GetArtUserAttr)(HostArtRef art, int32_t which_attr, int32_t* attr);
    /* Sets the bits of which_attr to those of attr.  Selecting a group selects
     * everything in it. */
    HostErr (HOST_API *SetArtUserAttr)(HostArtRef art, int32_t which_attr, int32_t attr);
} HostArtSuite;

/* AI Real Math: pure arithmetic, never fails. */
#define kHostRealMathSuiteName "AI Real Math Suite"
#define kHostRealMathSuiteVersion 1
typedef struct HostRealMathSuite {
    /* The smallest rectangle holding both. */
    void (HOST_API *RectUnion)(const HostRect* a, const HostRect* b, HostRect* result);
    HostReal (HOST_API *DegreeToRadian)(HostReal degrees);
    HostReal (HOST_API *RadianToDegree)(HostReal radians);
    HostReal (HOST_API *SquareRoot)(HostReal value);
    void (HOST_API *MatrixSetIdentity)(HostMatrix* m);
    void (HOST_API *MatrixSetTranslate)(HostMatrix* m, HostReal tx, HostReal ty);
    /* Each Concat applies its transform after what the matrix already does. */
    void (HOST_API *MatrixConcatTranslate)(HostMatrix* m, HostReal tx, HostReal ty);
    /* Counterclockwise on the page, in radians. */
    void (HOST_API *MatrixConcatRotate)(HostMatrix* m, HostReal radians);
    void (HOST_API *MatrixConcatScale)(HostMatrix* m, HostReal sh, HostReal sv);
    void (HOST_API *MatrixTransformPoint)(const HostMatrix* m, const HostPoint* in, HostPoint* out);
} HostRealMathSuite;

/* AI Path.  A path has at most 32767 segments. */
#define kHostPathSuiteName "AI Path Suite"
#define kHostPathSuiteVersion 4
typedef struct HostPathSuite {
    HostErr (HOST_API *GetPathSegmentCount)(HostArtRef path, int16_t* count);
    /* Grows (new segments at the origin, corners) or cuts the path. */
    HostErr (HOST_API *SetPathSegmentCount)(HostArtRef path, int16_t count);
    /* count segments from index on; past the end: kHostBadParameterErr. */
    HostErr (HOST_API *GetPathSegments)(HostArtRef path, int16_t index, int16_t count, HostPathSegment* segments);
    HostErr (HOST_API *SetPathSegments)(HostArtRef path, int16_t index, int16_t count, const HostPathSegment* segments);
    HostErr (HOST_API *GetPathClosed)(HostArtRef path, HostBool* closed);
    HostErr (HOST_API *SetPathClosed)(HostArtRef path, HostBool closed);
    /* Removes count segments from index on; the rest close up. */
    HostErr (HOST_API *DeletePathSegments)(HostArtRef path, int16_t index, int16_t count);
} HostPathSuite;

/* AI Path Style: the whole style of a path (or of a text run), read and
 * written as one record. */
#define kHostPathStyleSuiteName "AI Path Style Suite"
#define kHostPathStyleSuiteVersion 5
typedef struct HostPathStyleSuite {
    HostErr (HOST_API *GetPathStyle)(HostArtRef art, HostPathStyle* style);
    HostErr (HOST_API *SetPathStyle)(HostArtRef art, const HostPathStyle* style);
} HostPathStyleSuite;

/* AI Shape Construction.  New shapes go on top of the current layer, in the
 * document's current style.  The edges may come in either order: swapping
 * left and right, or top and bottom, makes the same shape.
 *
 * A rectangle's four corner anchors, not reversed, run
 *   0 (left, top), 1 (left, bottom), 2 (right, bottom), 3 (right, top):
 * indices 1 and 3 are opposite corners, and of a flat rectangle they are
 * its two ends.  An oval is four curved segments inside the box, starting
 * at the top and running the same way.  Reversed runs the other way. */
#define kHostShapeConstructionSuiteName "AI Shape Construction Suite"
#define kHostShapeConstructionSuiteVersion 4
typedef struct HostShapeConstructionSuite {
    HostErr (HOST_API *NewRect)(HostReal top, HostReal left, HostReal bottom, HostReal right, HostBool reversed, HostArtRef* art);
    HostErr (HOST_API *NewOval)(HostReal top, HostReal left, HostReal bottom, HostReal right, HostBool reversed, HostArtRef* art);
} HostShapeConstructionSuite;

/* AI Group. */
#define kHostGroupSuiteName "AI Group Suite"
#define kHostGroupSuiteVersion 2
typedef struct HostGroupSuite {
    HostErr (HOST_API *GetGroupClipped)(HostArtRef group, HostBool* clipped);
    /* A clipped group is drawn through the union of its members whose style
     * has the clip flag. */
    HostErr (HOST_API *SetGroupClipped)(HostArtRef group, HostBool clipped);
} HostGroupSuite;

/* AI Transform Art. */
#define kHostTransformArtSuiteName "AI Transform Art Suite"
#define kHostTransformArtSuiteVersion 1
#define kHostTransformObjects         1
#define kHostTransformFillGradients   2
#define kHostTransformFillPatterns    4
#define kHostTransformStrokePatterns  8
#define kHostTransformLineWidths      16
#define kHostTransformChildren        32
typedef struct HostTransformArtSuite {
    /* Applies the matrix to the object.  With kHostTransformLineWidths stroke
     * widths are multiplied by line_scale.  Without kHostTransformChildren a
     * group or compound path keeps its members where they are; a text object,
     * placed image or plug-in object moves with all it holds. */
    HostErr (HOST_API *TransformArt)(HostArtRef art, const HostMatrix* matrix, HostReal line_scale, int32_t flags);
} HostTransformArtSuite;

/* AI Plugin Group: art managed by another plug-in. */
#define kHostPluginGroupSuiteName "AI Plugin Group Suite"
#define kHostPluginGroupSuiteVersion 3
typedef struct HostPluginGroupSuite {
    /* The group of art that a plug-in object shows.  Not a plug-in object:
     * kHostBadParameterErr. */
    HostErr (HOST_API *GetPluginArtResultArt)(HostArtRef art, HostArtRef* result);
} HostPluginGroupSuite;

#endif
