// Placeholders until the art transforms are built.
#include "colortext/art_transforms.h"

HostErr transform_art(HostArtRef, HostReal, HostReal, HostReal, HostReal, HostReal) { return kHostNotImplementedErr; }
HostErr translate_art(HostArtRef, HostReal, HostReal) { return kHostNotImplementedErr; }
HostErr rotate_art(HostArtRef, HostReal) { return kHostNotImplementedErr; }
HostErr rotate_about_center(HostArtRef*, int32_t, HostReal) { return kHostNotImplementedErr; }
