// ADM Drawer: drawing into a dialog or an item, recorded.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

void HOST_API GetBoundsRect(AdmDrawerRef ref, HostIntRect* bounds)
{
    host_call("AdmDrawer.GetBoundsRect", args(ref), [&] {
        if (!bounds) return;
        *bounds = {};
        // The rectangle was zeroed first, so a reference that names no drawer yields an empty one
        // instead of the caller's old values.
        if (Drawer* drawer = as_drawer(ref)) *bounds = drawer->drawing->bounds;
    });
}

void HOST_API SetColor(AdmDrawerRef ref, int32_t color)
{
    host_call("AdmDrawer.SetColor", args(ref, color), [&] {
        Drawer* drawer = as_drawer(ref);
        if (!drawer) return;
        // The color is kept on the drawer as well as recorded. DrawRect copies it into its own
        // operation, so a recorded rectangle can be read without going back through the list for
        // the last SetColor.
        drawer->color = color;
        DrawOp op;
        op.kind = DrawOp::Kind::SetColor;
        op.color = color;
        drawer->drawing->ops.push_back(op);
    });
}

void HOST_API DrawRect(AdmDrawerRef ref, const HostIntRect* rect)
{
    host_call("AdmDrawer.DrawRect", args(ref), [&] {
        Drawer* drawer = as_drawer(ref);
        if (!rect || !drawer) return;
        DrawOp op;
        op.kind = DrawOp::Kind::Rect;
        op.color = drawer->color;
        // Copied by value, so the caller's rectangle need not outlive the call.
        op.rect = *rect;
        drawer->drawing->ops.push_back(op);
    });
}

void HOST_API DrawResPicture(AdmDrawerRef ref, HostPluginRef plugin, int32_t resource_id, const HostIntPoint* top_left)
{
    host_call("AdmDrawer.DrawResPicture", args(ref, plugin, resource_id), [&] {
        Drawer* drawer = as_drawer(ref);
        const Resources* resources = resources_of(plugin);
        // resources_of answers null for a reference other than the loaded plug-in's, so pictures
        // come from that plug-in's resources or are not drawn.
        if (top_left && drawer && resources) dialog_manager().draw_picture(*drawer, *resources, resource_id, *top_left);
    });
}

} // namespace

const AdmDrawerSuite* adm_drawer_suite()
{
    // Static, so the address handed out stays good after this function returns.
    static const AdmDrawerSuite suite = {GetBoundsRect, SetColor, DrawRect, DrawResPicture};
    return &suite;
}

} // namespace simhost
