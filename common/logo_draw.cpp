/*
 * Draws a picture resource, looked up through the plug-in that owns the item, at the top-left
 * corner of the drawer's bounds.
 */
#include "common/logo_draw.h"

#include "common/suites.h"

void HOST_API LogoDrawProc(AdmItemRef item, AdmDrawerRef drawer)
{
    HostPluginRef plugin = sAdmItem->GetPluginRef(item);
    HostIntRect bounds = {};
    sAdmDrawer->GetBoundsRect(drawer, &bounds);
    const HostIntPoint top_left = {bounds.left, bounds.top};
    sAdmDrawer->DrawResPicture(drawer, plugin, kLogoPictureId, &top_left);
}
