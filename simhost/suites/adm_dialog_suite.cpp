// ADM Dialog: modal dialogs from the plug-in's dialog resources.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

int32_t HOST_API Modal(HostPluginRef plugin, const char* name, int32_t resource_id, int32_t style,
                       AdmDialogInitProc init, void* user_data)
{
    if (enter("AdmDialog.Modal", plugin, name, resource_id, style, user_data)) return kModalNotShown;
    return guarded_value<int32_t>(kModalNotShown, [&] {
        const Resources* resources = resources_of(plugin);
        if (!resources || style != kAdmModalStyle) return kModalNotShown;
        return dialog_manager().modal(plugin, *resources, name ? name : "", resource_id, init, user_data);
    });
}

void* HOST_API GetUserData(AdmDialogRef ref)
{
    if (enter("AdmDialog.GetUserData", ref)) return nullptr;
    return guarded_value<void*>(nullptr, [&]() -> void* {
        Dialog* dialog = as_dialog(ref);
        return dialog ? dialog->user_data() : nullptr;
    });
}

AdmItemRef HOST_API GetItem(AdmDialogRef ref, int32_t item_id)
{
    if (enter("AdmDialog.GetItem", ref, item_id)) return nullptr;
    return guarded_value<AdmItemRef>(nullptr, [&]() -> AdmItemRef {
        Dialog* dialog = as_dialog(ref);
        Item* item = dialog ? dialog->item(item_id) : nullptr;
        return item ? DialogManager::ref(item) : nullptr;
    });
}

void HOST_API SetDrawProc(AdmDialogRef ref, AdmDialogDrawProc proc)
{
    if (enter("AdmDialog.SetDrawProc", ref)) return;
    guarded([&] {
        if (Dialog* dialog = as_dialog(ref)) dialog->draw_proc = proc;
        return kHostNoErr;
    });
}

void HOST_API DefaultDraw(AdmDialogRef ref, AdmDrawerRef drawer_ref)
{
    if (enter("AdmDialog.DefaultDraw", ref, drawer_ref)) return;
    guarded([&] {
        Drawer* drawer = as_drawer(drawer_ref);
        if (as_dialog(ref) && drawer) dialog_manager().default_draw(*drawer);
        return kHostNoErr;
    });
}

void HOST_API EndModal(AdmDialogRef ref, int32_t result)
{
    if (enter("AdmDialog.EndModal", ref, result)) return;
    guarded([&] {
        if (Dialog* dialog = as_dialog(ref)) dialog->end(result);
        return kHostNoErr;
    });
}

HostPluginRef HOST_API GetPluginRef(AdmDialogRef ref)
{
    if (enter("AdmDialog.GetPluginRef", ref)) return nullptr;
    return guarded_value<HostPluginRef>(nullptr, [&]() -> HostPluginRef {
        Dialog* dialog = as_dialog(ref);
        return dialog ? dialog->plugin() : nullptr;
    });
}

} // namespace

const AdmDialogSuite* adm_dialog_suite()
{
    static const AdmDialogSuite suite = {Modal, GetUserData, GetItem, SetDrawProc, DefaultDraw, EndModal, GetPluginRef};
    return &suite;
}

} // namespace simhost
