/* The suites that read and build art: memory handles, matching, art objects,
 * real math, paths, path styles, shapes, groups, transforms, plug-in groups. */
#ifndef TESSARION_HOST_ART_SUITES_H
#define TESSARION_HOST_ART_SUITES_H

#include "host/types.h"

/* AI MdMemory: movable handles, under the host's memory budget. */
#define kHostMdMemorySuiteName "AI MdMemory Suite"
#define kHostMdMemorySuiteVersion 1
typedef struct HostMdMemorySuite {
    /* A new handle of size bytes, all zero, written to *handle.
     * Fails: kHostOutOfMemoryErr past the budget, kHostBadParameterErr for
     * a negative size; *handle null either way. */
    HostErr (HOST_API *MdMemoryNewHandle)(int32_t size, HostHandle* handle);
    /* Frees the handle and its block; both are stale from then on.
     * Fails: kHostBadParameterErr for a handle not made here (or already
     * disposed of). */
    HostErr (HOST_API *MdMemoryDisposeHandle)(HostHandle handle);
    /* The size of the handle's block in bytes, into *size.
     * Fails: kHostBadParameterErr for a handle not live; *size left as it
     * was. */
    HostErr (HOST_API *MdMemoryGetSize)(HostHandle handle, int32_t* size);
    /* Gives the handle a new block of new_size bytes holding the old bytes
     * (cut, or grown with zeros); *handle then holds the new address, and
     * the old address is stale.
     * Fails: kHostOutOfMemoryErr when the growth does not fit the budget,
     * kHostBadParameterErr for a handle not live or a negative size.  The
     * handle then keeps its old block, address, size and bytes. */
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
     * listed.  The locked and hidden bits are also set for an object inside
     * a locked or hidden container or layer.  The objects come in paint
     * order, back to front, each container before its members, as a new
     * MdMemory handle of HostArtRef that the caller disposes of; with no
     * match *count is 0 and *matches is null.
     * Fails: kHostOutOfMemoryErr when the handle does not fit the budget,
     * kHostBadParameterErr for a negative spec_count, kHostCantErr with no
     * document open; *matches null and *count 0 after any failure. */
    HostErr (HOST_API *GetMatchingArt)(const HostMatchingSpec* specs, int16_t spec_count,
                                       HostArtRef*** matches, int32_t* count);
    /* The same for the selection: every object whose own selected bit is
     * set.  Fails: as GetMatchingArt. */
    HostErr (HOST_API *GetSelectedArt)(HostArtRef*** matches, int32_t* count);
} HostMatchingArtSuite;

/* AI Art. */
#define kHostArtSuiteName "AI Art Suite"
#define kHostArtSuiteVersion 9
typedef struct HostArtSuite {
    /* A new, empty object of the type (group, path, compound path, text),
     * placed by the paint order relative to prep (ignored for above all and
     * below all, which refer to the current layer).  Placing inside needs a
     * group or compound path as prep.  A new path has no segments and
     * paints nothing; a new text object has one empty run.
     * Fails: kHostLockedErr when the layer it would go on is locked or
     * hidden; kHostBadParameterErr for another type, an order the host does
     * not know, or a prep the order cannot use (none, not in a layer, not a
     * container for inside); kHostOutOfMemoryErr past the document's memory
     * budget; kHostCantErr with no document open.  *art null after any
     * failure. */
    HostErr (HOST_API *NewArt)(HostArtType type, HostPaintOrder order, HostArtRef prep, HostArtRef* art);
    /* Removes the object and all it holds from the document; their
     * references, and those of a text's runs and text path, are stale.
     * Fails: kHostBadParameterErr for art that is stale or not in a layer
     * (a text run, a text path's art). */
    HostErr (HOST_API *DisposeArt)(HostArtRef art);
    /* Moves the object, with all it holds, to the place the paint order
     * gives (locked layers included).
     * Fails: kHostBadParameterErr for art not in a layer, or an order or
     * prep as NewArt refuses them (or prep inside the object itself); the
     * object then stays where it was. */
    HostErr (HOST_API *ReorderArt)(HostArtRef art, HostPaintOrder order, HostArtRef prep);
    /* The kind of the object; a text run and a text path's art are text.
     * Fails: kHostBadParameterErr for stale art; *type left as it was. */
    HostErr (HOST_API *GetArtType)(HostArtRef art, HostArtType* type);
    /* The group or compound path holding the object; null at the top of a
     * layer and for art not in a layer.
     * Fails: kHostBadParameterErr for stale art; *parent left as it was. */
    HostErr (HOST_API *GetArtParent)(HostArtRef art, HostArtRef* parent);
    /* The bottommost member of a group or compound path; null when it is
     * empty or is no container.
     * Fails: kHostBadParameterErr for stale art; *child left as it was. */
    HostErr (HOST_API *GetArtFirstChild)(HostArtRef art, HostArtRef* child);
    /* The next object above in the same parent (or layer); null for the
     * topmost.  Fails: as GetArtParent. */
    HostErr (HOST_API *GetArtSibling)(HostArtRef art, HostArtRef* sibling);
    /* The next object below in the same parent (or layer); null for the
     * bottommost.  Fails: as GetArtParent. */
    HostErr (HOST_API *GetArtPriorSibling)(HostArtRef art, HostArtRef* sibling);
    /* The visible bounds (option kHostVisibleBounds), as
     * GetArtTransformBounds without a matrix.  Fails: as it does. */
    HostErr (HOST_API *GetArtBounds)(HostArtRef art, HostRect* bounds);
    /* The bounds under the options, after the matrix when one is given (null:
     * none).  Curves give their true extents; containers the union of their
     * members; a text (through any of its references) its line's box, under
     * either option.  A group or compound path holding nothing with an
     * extent answers 0 and the empty rectangle {0, 0, 0, 0}.
     * Fails: kHostCantErr when there is nothing to measure (an empty path,
     * a plug-in object without result art);
     * kHostBadParameterErr for stale art.  *bounds is left as it was. */
    HostErr (HOST_API *GetArtTransformBounds)(HostArtRef art, const HostMatrix* matrix, int32_t options, HostRect* bounds);
    /* The attribute bits of which_attr, of the object itself (not those it
     * has through a container or layer).
     * Fails: kHostBadParameterErr for stale art; *attr left as it was. */
    HostErr (HOST_API *GetArtUserAttr)(HostArtRef art, int32_t which_attr, int32_t* attr);
    /* Sets the bits of which_attr to those of attr.  Selecting a group selects
     * everything in it; deselecting it deselects everything in it.
     * Fails: kHostBadParameterErr for art that is stale or not in a layer. */
    HostErr (HOST_API *SetArtUserAttr)(HostArtRef art, int32_t which_attr, int32_t attr);
} HostArtSuite;

/* AI Real Math: pure arithmetic in single precision.  Each Concat applies
 * its transform after what the matrix already does. */
#define kHostRealMathSuiteName "AI Real Math Suite"
#define kHostRealMathSuiteVersion 1
typedef struct HostRealMathSuite {
    /* The smallest rectangle holding both (top above bottom).
     * Fails: never; with a null pointer it does nothing. */
    void (HOST_API *RectUnion)(const HostRect* a, const HostRect* b, HostRect* result);
    /* Fails: never. */
    HostReal (HOST_API *DegreeToRadian)(HostReal degrees);
    /* Fails: never. */
    HostReal (HOST_API *RadianToDegree)(HostReal radians);
    /* Fails: never; a negative value gives a NaN. */
    HostReal (HOST_API *SquareRoot)(HostReal value);
    /* Fails: never; with a null pointer it does nothing. */
    void (HOST_API *MatrixSetIdentity)(HostMatrix* m);
    /* A matrix that moves by (tx, ty).  Fails: as MatrixSetIdentity. */
    void (HOST_API *MatrixSetTranslate)(HostMatrix* m, HostReal tx, HostReal ty);
    /* Then moves by (tx, ty).  Fails: as MatrixSetIdentity. */
    void (HOST_API *MatrixConcatTranslate)(HostMatrix* m, HostReal tx, HostReal ty);
    /* Then turns about the origin, counterclockwise on the page, in
     * radians.  Fails: as MatrixSetIdentity. */
    void (HOST_API *MatrixConcatRotate)(HostMatrix* m, HostReal radians);
    /* Then scales about the origin.  Fails: as MatrixSetIdentity. */
    void (HOST_API *MatrixConcatScale)(HostMatrix* m, HostReal sh, HostReal sv);
    /* The point mapped by the matrix, into *out (which may be in).
     * Fails: as MatrixSetIdentity. */
    void (HOST_API *MatrixTransformPoint)(const HostMatrix* m, const HostPoint* in, HostPoint* out);
} HostRealMathSuite;

/* AI Path.  A path has at most 32767 segments. */
#define kHostPathSuiteName "AI Path Suite"
#define kHostPathSuiteVersion 4
typedef struct HostPathSuite {
    /* The number of segments.
     * Fails: kHostBadParameterErr for art that is stale or no path (a
     * compound path included); *count left as it was. */
    HostErr (HOST_API *GetPathSegmentCount)(HostArtRef path, int16_t* count);
    /* Grows (new segments at the origin, corners) or cuts the path.
     * Fails: as GetPathSegmentCount, and for a negative count;
     * kHostOutOfMemoryErr when the growth passes the document's memory
     * budget.  The path is then left as it was. */
    HostErr (HOST_API *SetPathSegmentCount)(HostArtRef path, int16_t count);
    /* count segments from index on, into segments.
     * Fails: as GetPathSegmentCount, and for a run of segments not within
     * the path; segments left as they were. */
    HostErr (HOST_API *GetPathSegments)(HostArtRef path, int16_t index, int16_t count, HostPathSegment* segments);
    /* Overwrites count segments from index on; never grows the path.
     * Fails: as GetPathSegments; the path is left as it was. */
    HostErr (HOST_API *SetPathSegments)(HostArtRef path, int16_t index, int16_t count, const HostPathSegment* segments);
    /* Whether the last segment joins the first.
     * Fails: as GetPathSegmentCount; *closed left as it was. */
    HostErr (HOST_API *GetPathClosed)(HostArtRef path, HostBool* closed);
    /* Fails: as GetPathSegmentCount. */
    HostErr (HOST_API *SetPathClosed)(HostArtRef path, HostBool closed);
    /* Removes count segments from index on; the rest close up.
     * Fails: as GetPathSegments; the path is left as it was. */
    HostErr (HOST_API *DeletePathSegments)(HostArtRef path, int16_t index, int16_t count);
} HostPathSuite;

/* AI Path Style: the whole style of a path, read and written as one
 * record.  A text run's paint is the same record, through the Text Run
 * suite. */
#define kHostPathStyleSuiteName "AI Path Style Suite"
#define kHostPathStyleSuiteVersion 5
typedef struct HostPathStyleSuite {
    /* The path's style, into *style.
     * Fails: kHostBadParameterErr for art that is stale or no path (a
     * compound path or text included); *style left as it was. */
    HostErr (HOST_API *GetPathStyle)(HostArtRef art, HostPathStyle* style);
    /* Replaces the path's style with a copy of *style.
     * Fails: as GetPathStyle, and for a style the host cannot paint (a
     * color kind it does not know, a stroke width that is negative or not a
     * number, a dash count outside 0 .. kHostMaxDashes). */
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
    /* A new closed rectangular path, written to *art.
     * Fails: kHostLockedErr when the current layer is locked or hidden;
     * kHostBadParameterErr for an edge that is not a number;
     * kHostOutOfMemoryErr past the document's memory budget; kHostCantErr
     * with no document open.  *art null after any failure. */
    HostErr (HOST_API *NewRect)(HostReal top, HostReal left, HostReal bottom, HostReal right, HostBool reversed, HostArtRef* art);
    /* A new closed oval path inside the box, written to *art.
     * Fails: as NewRect. */
    HostErr (HOST_API *NewOval)(HostReal top, HostReal left, HostReal bottom, HostReal right, HostBool reversed, HostArtRef* art);
} HostShapeConstructionSuite;

/* AI Group. */
#define kHostGroupSuiteName "AI Group Suite"
#define kHostGroupSuiteVersion 2
typedef struct HostGroupSuite {
    /* Whether the group clips its members.
     * Fails: kHostBadParameterErr for art that is stale or no group;
     * *clipped left as it was. */
    HostErr (HOST_API *GetGroupClipped)(HostArtRef group, HostBool* clipped);
    /* A clipped group is drawn through the union of its members whose style
     * has the clip flag.  Fails: as GetGroupClipped. */
    HostErr (HOST_API *SetGroupClipped)(HostArtRef group, HostBool clipped);
} HostGroupSuite;

/* AI Transform Art. */
#define kHostTransformArtSuiteName "AI Transform Art Suite"
#define kHostTransformArtSuiteVersion 1
#define kHostTransformObjects         1
/* The gradients the object paints with, its stroke's as its fill's: the
 * host has one flag for both. */
#define kHostTransformFillGradients   2
#define kHostTransformFillPatterns    4
#define kHostTransformStrokePatterns  8
#define kHostTransformLineWidths      16
#define kHostTransformChildren        32
typedef struct HostTransformArtSuite {
    /* Applies the matrix to the object: its geometry with
     * kHostTransformObjects, and its stroke widths multiplied by line_scale
     * with kHostTransformLineWidths.  Without
     * kHostTransformChildren a group or compound path keeps its members where
     * they are; a text object, placed image or plug-in object moves with all
     * it holds, and a text moves once through any of its references.
     * Fails: kHostBadParameterErr for stale art (a run or text path of a
     * disposed text too), a matrix with a value that is not a number, or,
     * with kHostTransformLineWidths, a line_scale that is negative or not a
     * number; nothing moves. */
    HostErr (HOST_API *TransformArt)(HostArtRef art, const HostMatrix* matrix, HostReal line_scale, int32_t flags);
} HostTransformArtSuite;

/* AI Plugin Group: art managed by another plug-in. */
#define kHostPluginGroupSuiteName "AI Plugin Group Suite"
#define kHostPluginGroupSuiteVersion 3
typedef struct HostPluginGroupSuite {
    /* The group of art that a plug-in object shows, valid as long as the
     * object.
     * Fails: kHostBadParameterErr for art that is stale or no plug-in
     * object; kHostCantErr when it shows no art yet.  *result null after
     * any failure. */
    HostErr (HOST_API *GetPluginArtResultArt)(HostArtRef art, HostArtRef* result);
} HostPluginGroupSuite;

#endif
