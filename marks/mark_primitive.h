/* The drawing primitive every press mark is built on. */
#ifndef TESSARION_MARKS_MARK_PRIMITIVE_H
#define TESSARION_MARKS_MARK_PRIMITIVE_H

#include "host/host.h"

/* One closed, straight-sided path through the anchors of the count points
 * (callers fill only the anchors; each segment is made a sharp corner with
 * both direction points on its anchor, in place).  Filled and stroked at
 * weight, in white when white is set, else in the registration color, which
 * it reads either way.  Placed inside group on top when a group is given,
 * else above all art.  The new path goes to *path (null when the host made
 * none).  Shows its own messages; answers nothing. */
void draw_object(HostPathSegment* points, int16_t count, HostReal weight, HostArtRef group, HostArtRef* path,
                 HostBool white);

#endif
