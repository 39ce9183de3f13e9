#ifndef TESSARION_COLORTEXT_ART_TRANSFORMS_H
#define TESSARION_COLORTEXT_ART_TRANSFORMS_H

#include "host/host.h"

/* Moves by (dx, dy), rotates by angle (radians) and scales by (sx, sy)
 * about the centre of the art's bounds; a group is left unchanged. */
HostErr transform_art(HostArtRef art, HostReal dx, HostReal dy, HostReal angle, HostReal sx, HostReal sy);
/* Moves art and everything nested in it. */
HostErr translate_art(HostArtRef art, HostReal dx, HostReal dy);
/* Rotates art and everything nested in it, by degrees. */
HostErr rotate_art(HostArtRef art, HostReal angle);
/* Rotates the objects about the centre of the first one, by degrees; CANT
 * for an empty list. */
HostErr rotate_about_center(HostArtRef* list, int32_t count, HostReal angle);

#endif
