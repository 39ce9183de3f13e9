/* The logo's draw procedure: the about box's, also installed on the logo
 * item of the parameter dialog.  Draws picture resource 152 with its
 * top-left corner at the item's top-left corner. */
#ifndef TESSARION_COMMON_LOGO_DRAW_H
#define TESSARION_COMMON_LOGO_DRAW_H

#include "host/host.h"

#define kLogoPictureId 152

void HOST_API LogoDrawProc(AdmItemRef item, AdmDrawerRef drawer);

#endif
