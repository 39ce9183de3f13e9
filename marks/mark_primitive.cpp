/*
 * Turns a list of anchors into a painted path: the color is read first, then the path is made,
 * given its segments, closed and styled. A failure up to the closing step shows a message, while
 * one in reading or setting the style ends quietly and leaves the path in place.
 */
#include "marks/mark_primitive.h"

#include "common/message_buffer.h"
#include "common/suites.h"
#include "marks/mark_styles.h"
#include "marks/registration_color.h"

static HostErr outline_path(HostArtRef art, HostPathSegment* points, int16_t count)
{
    for (int16_t i = 0; i < count; ++i) {
        points[i].in = points[i].p;
        points[i].out = points[i].p;
        points[i].corner = true;
    }
    HostErr error = sPath->SetPathSegmentCount(art, count);
    if (!error) error = sPath->SetPathSegments(art, 0, count, points);
    if (!error) error = sPath->SetPathClosed(art, true);
    return error;
}

void draw_object(HostPathSegment* points, int16_t count, HostReal weight, HostArtRef group, HostArtRef* path,
                 HostBool white)
{
    // Cleared before the first early return, so a caller reusing its variable doesn't mistake an
    // earlier path for this one.
    if (path) *path = nullptr;
    // The registration swatch must be readable even for a white path.
    HostColor registration;
    if (fetch_registration_color(&registration)) return;

    HostArtRef art = nullptr;
    HostErr error = group ? sArt->NewArt(kHostPathArt, kHostPlaceInsideOnTop, group, &art)
                          : sArt->NewArt(kHostPathArt, kHostPlaceAboveAll, nullptr, &art);
    // Handed over before the outline is set, so the caller may hold a path even when a later step
    // fails.
    if (path) *path = art;
    if (!error) error = outline_path(art, points, count);
    if (error) {
        show_message("Problem with draw_object().");
        return;
    }

    HostPathStyle style;
    if (sPathStyle->GetPathStyle(art, &style)) return;
    const HostColor color = white ? white_color() : registration;
    set_solid_style(&style, &color, weight);
    sPathStyle->SetPathStyle(art, &style);
}
