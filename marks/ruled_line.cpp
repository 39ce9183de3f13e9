/*
 * A whole rectangle is styled first and then cut down to two anchors, with *style carrying the
 * stroke from one call to the next.
 */
#include "marks/ruled_line.h"

#include "common/suites.h"
#include "marks/mark_styles.h"

HostErr draw_ruled_line(HostReal top, HostReal left, HostReal bottom, HostReal right, HostPathStyle* style,
                        const HostColor* first_color, HostReal weight, HostArtRef* line)
{
    HostArtRef rect = nullptr;
    HostErr error = sShapeConstruction->NewRect(top, left, bottom, right, false, &rect);
    // Handed over before the error test, so the caller can still reach the path when a style call
    // below fails.
    if (line) *line = rect;
    if (error) return error;
    if (first_color) {
        if ((error = sPathStyle->GetPathStyle(rect, style))) return error;
        set_stroke_style(style, first_color, weight);
    }
    if ((error = sPathStyle->SetPathStyle(rect, style))) return error;
    // Corners 1 and 3 of a rectangle are opposite: of a flat one, its ends.
    sPath->DeletePathSegments(rect, 2, 1);
    // Anchor 2 goes before 0, since deleting 0 first would shift the old 2 down to 1.
    sPath->DeletePathSegments(rect, 0, 1);
    return kHostNoErr;
}
