// ADM Dialog: modal dialogs from the plug-in's dialog resources.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Runs a dialog from the plug-in's own resources and answers what the dialog manager's modal
// returns. kModalNotShown is the answer when the reference is not the loaded plug-in's or the
// style is not kAdmModalStyle, and it is also the fallback given to host_call_or.
int32_t HOST_API Modal(HostPluginRef plugin, const char* name, int32_t resource_id, int32_t style,
                       AdmDialogInitProc init, void* user_data)
{
    return host_call_or<int32_t>(
        "AdmDialog.Modal", args(plugin, name, resource_id, style, user_data), kModalNotShown, [&] {
            const Resources* resources = resources_of(plugin);
            if (!resources || style != kAdmModalStyle) return kModalNotShown;
            return dialog_manager().modal(plugin, *resources, name ? name : "", resource_id, init, user_data);
        });
}

// Null has two meanings here: the reference names no open dialog, or the dialog's user data is
// itself null.
void* HOST_API GetUserData(AdmDialogRef ref)
{
    return host_call_or<void*>("AdmDialog.GetUserData", args(ref), nullptr, [&]() -> void* {
        Dialog* dialog = as_dialog(ref);
        return dialog ? dialog->user_data() : nullptr;
    });
}

AdmItemRef HOST_API GetItem(AdmDialogRef ref, int32_t item_id)
{
    return host_call_or<AdmItemRef>("AdmDialog.GetItem", args(ref, item_id), nullptr, [&]() -> AdmItemRef {
        Dialog* dialog = as_dialog(ref);
        // Two lookups can fail, the dialog by its reference and then the item by its id; both end
        // in a null reference.
        Item* item = dialog ? dialog->item(item_id) : nullptr;
        return item ? DialogManager::ref(item) : nullptr;
    });
}

// Only stores the procedure; nothing is drawn by this call.
void HOST_API SetDrawProc(AdmDialogRef ref, AdmDialogDrawProc proc)
{
    host_call("AdmDialog.SetDrawProc", args(ref), [&] {
        if (Dialog* dialog = as_dialog(ref)) dialog->draw_proc = proc;
    });
}

void HOST_API DefaultDraw(AdmDialogRef ref, AdmDrawerRef drawer_ref)
{
    host_call("AdmDialog.DefaultDraw", args(ref, drawer_ref), [&] {
        Drawer* drawer = as_drawer(drawer_ref);
        // The dialog reference only has to name an open dialog; the drawer alone goes on to
        // default_draw.
        if (as_dialog(ref) && drawer) dialog_manager().default_draw(*drawer);
    });
}

void HOST_API EndModal(AdmDialogRef ref, int32_t result)
{
    host_call("AdmDialog.EndModal", args(ref, result), [&] {
        // The result is handed to the dialog itself. A reference that names no open dialog is
        // passed over, since the function has no return value to report it with.
        if (Dialog* dialog = as_dialog(ref)) dialog->end(result);
    });
}

HostPluginRef HOST_API GetPluginRef(AdmDialogRef ref)
{
    return host_call_or<HostPluginRef>("AdmDialog.GetPluginRef", args(ref), nullptr, [&]() -> HostPluginRef {
        Dialog* dialog = as_dialog(ref);
        return dialog ? dialog->plugin() : nullptr;
    });
}

} // namespace

const AdmDialogSuite* adm_dialog_suite()
{
    // Filled by position, so the functions must stand in the order of the suite's members.
    static const AdmDialogSuite suite = {Modal, GetUserData, GetItem, SetDrawProc, DefaultDraw, EndModal, GetPluginRef};
    return &suite;
}

} // namespace simhost
