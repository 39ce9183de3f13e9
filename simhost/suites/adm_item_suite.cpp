// ADM Item: the items of the open dialogs.
#include <algorithm>
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// A call that changes the item the handle names, when it names one.
template <typename... Args, typename Change>
void change_item(std::string_view op, std::tuple<const Args&...> shown, AdmItemRef ref, Change&& change) noexcept
{
    // The journal gets shown while the lookup uses ref, which is why the handle is passed twice. A
    // handle that names no item skips the change, and the caller is not told.
    host_call(op, shown, [&] {
        if (Item* item = as_item(ref)) change(*item);
    });
}

// A call that answers what read finds in the item the handle names, or the
// fallback.
template <typename T, typename Read> T read_item(std::string_view op, AdmItemRef ref, T fallback, Read&& read) noexcept
{
    // The fallback serves twice: as host_call_or's own answer and as the answer for a handle that
    // names no item. Callers therefore cannot tell it from an item that really holds that value.
    return host_call_or<T>(op, args(ref), fallback, [&]() -> T {
        Item* item = as_item(ref);
        return item ? read(*item) : fallback;
    });
}

void HOST_API SetNotifyProc(AdmItemRef ref, AdmItemNotifyProc proc)
{
    // The procedure is stored on the item and not called here.
    change_item("AdmItem.SetNotifyProc", args(ref), ref, [&](Item& item) { item.notify_proc = proc; });
}

// The notifier is only journaled; what happens by default depends on the item alone.
void HOST_API DefaultNotify(AdmItemRef ref, AdmNotifierRef notifier)
{
    change_item("AdmItem.DefaultNotify", args(ref, notifier), ref,
                [](Item& item) { dialog_manager().default_notify(item); });
}

AdmDialogRef HOST_API GetDialog(AdmItemRef ref)
{
    // Leads from an item back to its dialog, whose reference ADM Dialog's GetItem then takes to
    // reach the other items.
    return read_item<AdmDialogRef>("AdmItem.GetDialog", ref, nullptr,
                                   [](Item& item) { return DialogManager::ref(&item.dialog()); });
}

int32_t HOST_API GetID(AdmItemRef ref)
{
    return read_item<int32_t>("AdmItem.GetID", ref, 0, [](Item& item) { return item.id(); });
}

void HOST_API SetDrawProc(AdmItemRef ref, AdmItemDrawProc proc)
{
    change_item("AdmItem.SetDrawProc", args(ref), ref, [&](Item& item) { item.draw_proc = proc; });
}

void HOST_API DefaultDraw(AdmItemRef ref, AdmDrawerRef drawer_ref)
{
    change_item("AdmItem.DefaultDraw", args(ref, drawer_ref), ref, [&](Item&) {
        // The item only has to exist. What is drawn depends on the drawer, and an unknown drawer
        // draws nothing.
        if (Drawer* drawer = as_drawer(drawer_ref)) dialog_manager().default_draw(*drawer);
    });
}

HostPluginRef HOST_API GetPluginRef(AdmItemRef ref)
{
    // The item is asked for its dialog, and the dialog for the plug-in it belongs to.
    return read_item<HostPluginRef>("AdmItem.GetPluginRef", ref, nullptr,
                                    [](Item& item) { return item.dialog().plugin(); });
}

void HOST_API Activate(AdmItemRef ref, HostBool active)
{
    change_item("AdmItem.Activate", args(ref, active), ref, [&](Item& item) {
        // One item of a dialog has the focus.
        if (active)
            for (const auto& other : item.dialog().items()) other->active = false;
        // Has to follow the loop, which clears this item along with the others. Deactivating
        // touches this item alone, so a dialog can be left with no active item.
        item.active = active != 0;
    });
}

void HOST_API SelectAll(AdmItemRef ref)
{
    // Sets a mark on the item; the text itself is not changed.
    change_item("AdmItem.SelectAll", args(ref), ref, [](Item& item) { item.text_selected = true; });
}

void HOST_API SetText(AdmItemRef ref, const char* text)
{
    // Null is taken as empty text.
    change_item("AdmItem.SetText", args(ref, text), ref, [&](Item& item) { item.set_text(text ? text : ""); });
}

void HOST_API GetText(AdmItemRef ref, char* text, int32_t size)
{
    host_call("AdmItem.GetText", args(ref, size), [&] {
        // Must come before the first write, since a buffer of size 0 has no room even for the
        // terminator.
        if (!text || size <= 0) return;
        text[0] = '\0';
        Item* item = as_item(ref);
        if (!item) return;
        // Held in a local string so that the length and the bytes copied below come from the same
        // text.
        const std::string shown = item->text();
        // Leaves one byte for the terminator: a size of 6 gives "12.50" for "12.50 mm".
        const std::size_t n = std::min(shown.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(text, shown.data(), n);
        text[n] = '\0';
    });
}

void HOST_API SetMaxTextLength(AdmItemRef ref, int32_t length)
{
    // All negative lengths reach the item as -1, so it has a single negative value to deal with:
    // -7 becomes -1, while 0 and 12 pass unchanged.
    change_item("AdmItem.SetMaxTextLength", args(ref, length), ref,
                [&](Item& item) { item.set_max_length(length < 0 ? -1 : length); });
}

void HOST_API SetUnits(AdmItemRef ref, int32_t units)
{
    change_item("AdmItem.SetUnits", args(ref, units), ref, [&](Item& item) {
        // Units outside the range are ignored and the item keeps those it had. The test relies on
        // the unit constants lying between kHostUnitsNone and kHostUnitsPercent.
        if (units >= kHostUnitsNone && units <= kHostUnitsPercent) item.set_units(units);
    });
}

void HOST_API SetPrecision(AdmItemRef ref, int32_t decimals)
{
    // Passed on as given, negative values included; unlike SetUnits, no range is tested at this
    // point.
    change_item("AdmItem.SetPrecision", args(ref, decimals), ref, [&](Item& item) { item.set_precision(decimals); });
}

void HOST_API SetIntValue(AdmItemRef ref, int32_t value)
{
    change_item("AdmItem.SetIntValue", args(ref, value), ref, [&](Item& item) { item.set_int_value(value); });
}

int32_t HOST_API GetIntValue(AdmItemRef ref)
{
    // The fallback 0 is also an ordinary value, so a 0 does not prove that the item exists.
    return read_item<int32_t>("AdmItem.GetIntValue", ref, 0, [](Item& item) { return item.int_value(); });
}

void HOST_API SetFloatValue(AdmItemRef ref, HostReal value)
{
    change_item("AdmItem.SetFloatValue", args(ref, value), ref, [&](Item& item) { item.set_float_value(value); });
}

HostReal HOST_API GetFloatValue(AdmItemRef ref)
{
    return read_item<HostReal>("AdmItem.GetFloatValue", ref, 0, [](Item& item) { return item.float_value(); });
}

void HOST_API SetBooleanValue(AdmItemRef ref, HostBool value)
{
    // Any nonzero value counts as true, so 5 sets the same state as 1.
    change_item("AdmItem.SetBooleanValue", args(ref, value), ref, [&](Item& item) { item.set_boolean(value != 0); });
}

HostBool HOST_API GetBooleanValue(AdmItemRef ref)
{
    // Answers exactly 1 or 0, whatever number the plug-in passed when setting it.
    return read_item<HostBool>("AdmItem.GetBooleanValue", ref, 0, [](Item& item) { return item.boolean() ? 1 : 0; });
}

AdmListRef HOST_API GetList(AdmItemRef ref)
{
    // An item without a list gives null, the same answer as a handle that names no item.
    return read_item<AdmListRef>("AdmItem.GetList", ref, nullptr, [](Item& item) -> AdmListRef {
        return item.list() ? DialogManager::ref(item.list()) : nullptr;
    });
}

} // namespace

const AdmItemSuite* adm_item_suite()
{
    // Filled by position in the order of the suite's members. SetMaxTextLength, SetUnits,
    // SetPrecision and SetIntValue stand side by side with the same signature, so swapping two of
    // them would still compile and send calls to the wrong function.
    static const AdmItemSuite suite = {
        SetNotifyProc, DefaultNotify, GetDialog,     GetID,         SetDrawProc,   DefaultDraw,   GetPluginRef,
        Activate,      SelectAll,     SetText,       GetText,       SetMaxTextLength, SetUnits,   SetPrecision,
        SetIntValue,   GetIntValue,   SetFloatValue, GetFloatValue, SetBooleanValue, GetBooleanValue, GetList,
    };
    return &suite;
}

} // namespace simhost
