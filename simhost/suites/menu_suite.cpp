// AI Menu: automatic enabling of menu items.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Stores the rule by which a menu item is enabled, and answers whether it is enabled now. The
// first call writes the action and conditions into the MenuItem behind the handle; the second asks
// the host to judge that item, which needs an open document.
HostErr HOST_API UpdateMenuItemAutomatically(HostMenuItemRef item, int32_t action, int32_t if_in_artwork,
                                             int32_t if_not_in_artwork, int32_t if_selected, int32_t if_not_selected,
                                             int32_t if_true, int32_t if_not_true)
{
    // args holds references, so this may name the function's own parameters but no temporaries.
    const auto shown =
        args(item, action, if_in_artwork, if_not_in_artwork, if_selected, if_not_selected, if_true, if_not_true);
    return host_call("Menu.UpdateMenuItemAutomatically", shown, [&] {
        if (!item) return kHostBadParameterErr;
        auto* record = reinterpret_cast<MenuItem*>(item);
        // A second call for the same item replaces the action and all six conditions; nothing is
        // merged with the earlier rule.
        record->automatic = true;
        record->action = action;
        // The position in this array is the meaning of each condition, so code that reads
        // record->conditions depends on this order.
        const int32_t conditions[6] = {if_in_artwork,   if_not_in_artwork, if_selected,
                                       if_not_selected, if_true,           if_not_true};
        for (int i = 0; i < 6; ++i) record->conditions[i] = conditions[i];
        return kHostNoErr;
    });
}

HostErr HOST_API IsMenuItemEnabled(HostMenuItemRef item, HostBool* enabled)
{
    return host_call("Menu.IsMenuItemEnabled", args(item), [&] {
        if (!item || !enabled) return kHostBadParameterErr;
        if (!SimHost::current().has_document()) return kHostCantErr;
        *enabled = SimHost::current().menu_item_enabled(*reinterpret_cast<MenuItem*>(item));
        return kHostNoErr;
    });
}

} // namespace

const HostMenuSuite* menu_suite()
{
    static const HostMenuSuite suite = {UpdateMenuItemAutomatically, IsMenuItemEnabled};
    return &suite;
}

} // namespace simhost
