// The dialog manager's objects behind the handles the plug-in holds, and
// the resources of the plug-in a reference names.  Each answers null for a
// handle that names nothing open.
#pragma once

#include "simhost/sim_host.h"

namespace simhost {

inline DialogManager& dialog_manager() { return SimHost::current().dialog_manager(); }
inline Dialog* as_dialog(AdmDialogRef ref) { return ref ? dialog_manager().find(ref) : nullptr; }
inline Item* as_item(AdmItemRef ref) { return ref ? dialog_manager().find(ref) : nullptr; }
inline PopupList* as_list(AdmListRef ref) { return ref ? dialog_manager().find(ref) : nullptr; }
inline Entry* as_entry(AdmEntryRef ref) { return ref ? dialog_manager().find(ref) : nullptr; }
inline Drawer* as_drawer(AdmDrawerRef ref) { return ref ? dialog_manager().find(ref) : nullptr; }

// Null unless the reference is the loaded plug-in's own.
inline const Resources* resources_of(HostPluginRef plugin)
{
    SimHost& host = SimHost::current();
    if (!plugin || !host.has_plugin() || host.plugin().ref() != plugin) return nullptr;
    return &host.plugin().resources();
}

} // namespace simhost
