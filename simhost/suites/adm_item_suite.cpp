// ADM Item: the items of the open dialogs.
#include <algorithm>
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Runs change on the item the handle names, when it names one.
template <typename Change> void with_item(AdmItemRef ref, Change&& change)
{
    guarded([&] {
        if (Item* item = as_item(ref)) change(*item);
        return kHostNoErr;
    });
}

// Answers read of the item the handle names, or the fallback.
template <typename T, typename Read> T read_item(AdmItemRef ref, T fallback, Read&& read)
{
    return guarded_value<T>(fallback, [&]() -> T {
        Item* item = as_item(ref);
        return item ? read(*item) : fallback;
    });
}

void HOST_API SetNotifyProc(AdmItemRef ref, AdmItemNotifyProc proc)
{
    if (enter("AdmItem.SetNotifyProc", ref)) return;
    with_item(ref, [&](Item& item) { item.notify_proc = proc; });
}

void HOST_API DefaultNotify(AdmItemRef ref, AdmNotifierRef notifier)
{
    if (enter("AdmItem.DefaultNotify", ref, notifier)) return;
    with_item(ref, [&](Item& item) { dialog_manager().default_notify(item); });
}

AdmDialogRef HOST_API GetDialog(AdmItemRef ref)
{
    if (enter("AdmItem.GetDialog", ref)) return nullptr;
    return read_item<AdmDialogRef>(ref, nullptr, [](Item& item) { return DialogManager::ref(&item.dialog()); });
}

int32_t HOST_API GetID(AdmItemRef ref)
{
    if (enter("AdmItem.GetID", ref)) return 0;
    return read_item<int32_t>(ref, 0, [](Item& item) { return item.id(); });
}

void HOST_API SetDrawProc(AdmItemRef ref, AdmItemDrawProc proc)
{
    if (enter("AdmItem.SetDrawProc", ref)) return;
    with_item(ref, [&](Item& item) { item.draw_proc = proc; });
}

void HOST_API DefaultDraw(AdmItemRef ref, AdmDrawerRef drawer_ref)
{
    if (enter("AdmItem.DefaultDraw", ref, drawer_ref)) return;
    with_item(ref, [&](Item&) {
        if (Drawer* drawer = as_drawer(drawer_ref)) dialog_manager().default_draw(*drawer);
    });
}

HostPluginRef HOST_API GetPluginRef(AdmItemRef ref)
{
    if (enter("AdmItem.GetPluginRef", ref)) return nullptr;
    return read_item<HostPluginRef>(ref, nullptr, [](Item& item) { return item.dialog().plugin(); });
}

void HOST_API Activate(AdmItemRef ref, HostBool active)
{
    if (enter("AdmItem.Activate", ref, active)) return;
    with_item(ref, [&](Item& item) {
        // One item of a dialog has the focus.
        if (active)
            for (const auto& other : item.dialog().items()) other->active = false;
        item.active = active != 0;
    });
}

void HOST_API SelectAll(AdmItemRef ref)
{
    if (enter("AdmItem.SelectAll", ref)) return;
    with_item(ref, [](Item& item) { item.text_selected = true; });
}

void HOST_API SetText(AdmItemRef ref, const char* text)
{
    if (enter("AdmItem.SetText", ref, text)) return;
    with_item(ref, [&](Item& item) { item.set_text(text ? text : ""); });
}

void HOST_API GetText(AdmItemRef ref, char* text, int32_t size)
{
    if (enter("AdmItem.GetText", ref, size)) return;
    if (!text || size <= 0) return;
    text[0] = '\0';
    with_item(ref, [&](Item& item) {
        const std::string shown = item.text();
        const std::size_t n = std::min(shown.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(text, shown.data(), n);
        text[n] = '\0';
    });
}

void HOST_API SetMaxTextLength(AdmItemRef ref, int32_t length)
{
    if (enter("AdmItem.SetMaxTextLength", ref, length)) return;
    with_item(ref, [&](Item& item) { item.set_max_length(length < 0 ? -1 : length); });
}

void HOST_API SetUnits(AdmItemRef ref, int32_t units)
{
    if (enter("AdmItem.SetUnits", ref, units)) return;
    with_item(ref, [&](Item& item) {
        if (units >= kHostUnitsNone && units <= kHostUnitsPercent) item.set_units(units);
    });
}

void HOST_API SetPrecision(AdmItemRef ref, int32_t decimals)
{
    if (enter("AdmItem.SetPrecision", ref, decimals)) return;
    with_item(ref, [&](Item& item) { item.set_precision(decimals); });
}

void HOST_API SetIntValue(AdmItemRef ref, int32_t value)
{
    if (enter("AdmItem.SetIntValue", ref, value)) return;
    with_item(ref, [&](Item& item) { item.set_int_value(value); });
}

int32_t HOST_API GetIntValue(AdmItemRef ref)
{
    if (enter("AdmItem.GetIntValue", ref)) return 0;
    return read_item<int32_t>(ref, 0, [](Item& item) { return item.int_value(); });
}

void HOST_API SetFloatValue(AdmItemRef ref, HostReal value)
{
    if (enter("AdmItem.SetFloatValue", ref, value)) return;
    with_item(ref, [&](Item& item) { item.set_float_value(value); });
}

HostReal HOST_API GetFloatValue(AdmItemRef ref)
{
    if (enter("AdmItem.GetFloatValue", ref)) return 0;
    return read_item<HostReal>(ref, 0, [](Item& item) { return item.float_value(); });
}

void HOST_API SetBooleanValue(AdmItemRef ref, HostBool value)
{
    if (enter("AdmItem.SetBooleanValue", ref, value)) return;
    with_item(ref, [&](Item& item) { item.set_boolean(value != 0); });
}

HostBool HOST_API GetBooleanValue(AdmItemRef ref)
{
    if (enter("AdmItem.GetBooleanValue", ref)) return 0;
    return read_item<HostBool>(ref, 0, [](Item& item) { return item.boolean() ? 1 : 0; });
}

AdmListRef HOST_API GetList(AdmItemRef ref)
{
    if (enter("AdmItem.GetList", ref)) return nullptr;
    return read_item<AdmListRef>(ref, nullptr, [](Item& item) -> AdmListRef {
        return item.list() ? DialogManager::ref(item.list()) : nullptr;
    });
}

} // namespace

const AdmItemSuite* adm_item_suite()
{
    static const AdmItemSuite suite = {
        SetNotifyProc, DefaultNotify, GetDialog,     GetID,         SetDrawProc,   DefaultDraw,   GetPluginRef,
        Activate,      SelectAll,     SetText,       GetText,       SetMaxTextLength, SetUnits,   SetPrecision,
        SetIntValue,   GetIntValue,   SetFloatValue, GetFloatValue, SetBooleanValue, GetBooleanValue, GetList,
    };
    return &suite;
}

} // namespace simhost
