// ADM Drawer: drawing into a dialog or an item, recorded.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

template <typename Draw> void with_drawer(AdmDrawerRef ref, Draw&& draw)
{
    guarded([&] {
        if (Drawer* drawer = as_drawer(ref)) draw(*drawer);
        return kHostNoErr;
    });
}

void HOST_API GetBoundsRect(AdmDrawerRef ref, HostIntRect* bounds)
{
    if (enter("AdmDrawer.GetBoundsRect", ref)) return;
    if (!bounds) return;
    *bounds = {};
    with_drawer(ref, [&](Drawer& drawer) { *bounds = drawer.drawing->bounds; });
}

void HOST_API SetColor(AdmDrawerRef ref, int32_t color)
{
    if (enter("AdmDrawer.SetColor", ref, color)) return;
    with_drawer(ref, [&](Drawer& drawer) {
        drawer.color = color;
        DrawOp op;
        op.kind = DrawOp::Kind::SetColor;
        op.color = color;
        drawer.drawing->ops.push_back(op);
    });
}

void HOST_API DrawRect(AdmDrawerRef ref, const HostIntRect* rect)
{
    if (enter("AdmDrawer.DrawRect", ref)) return;
    if (!rect) return;
    with_drawer(ref, [&](Drawer& drawer) {
        DrawOp op;
        op.kind = DrawOp::Kind::Rect;
        op.color = drawer.color;
        op.rect = *rect;
        drawer.drawing->ops.push_back(op);
    });
}

void HOST_API DrawResPicture(AdmDrawerRef ref, HostPluginRef plugin, int32_t resource_id, const HostIntPoint* top_left)
{
    if (enter("AdmDrawer.DrawResPicture", ref, plugin, resource_id)) return;
    if (!top_left) return;
    with_drawer(ref, [&](Drawer& drawer) {
        if (const Resources* resources = resources_of(plugin))
            dialog_manager().draw_picture(drawer, *resources, resource_id, *top_left);
    });
}

} // namespace

const AdmDrawerSuite* adm_drawer_suite()
{
    static const AdmDrawerSuite suite = {GetBoundsRect, SetColor, DrawRect, DrawResPicture};
    return &suite;
}

} // namespace simhost
