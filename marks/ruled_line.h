/* Straight lines cut from the host's rectangle. */
#ifndef TESSARION_MARKS_RULED_LINE_H
#define TESSARION_MARKS_RULED_LINE_H

#include "host/host.h"

/* A horizontal (top = bottom) or vertical (left = right) line from the
 * host's rectangle between the edges, given in either order: the rectangle
 * is styled from *style, then its anchors at 2 and at 0 are deleted, leaving
 * the two opposite corners 1 and 3 as the line's ends; it keeps the
 * rectangle's closed flag and its place in the stacking order.
 *
 * The first line of a routine passes first_color: the host's style of the
 * new path is read into *style and given the Stroke style in that color at
 * weight.  Later lines pass null and reuse *style unchanged.
 *
 * The new line goes to *line.  Answers the host's code when the rectangle
 * cannot be made or its style read or written; a failed deletion is
 * ignored.  Shows nothing. */
HostErr draw_ruled_line(HostReal top, HostReal left, HostReal bottom, HostReal right, HostPathStyle* style,
                        const HostColor* first_color, HostReal weight, HostArtRef* line);

#endif
