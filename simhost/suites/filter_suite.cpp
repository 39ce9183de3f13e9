// AI Filter: the plug-in's entries of the Filter menu.
#include <optional>
#include <string>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Registers a plug-in's filters and finds the menu item that belongs to each. AddFilter builds a
// Filter and a MenuItem that point at each other and gives both to the host's lists. The handle it
// answers is the Filter's address, which GetFilterMenuItem casts back to reach the item.
std::string from_counted(const unsigned char* text)
{
    if (!text) return {};
    // The first byte is the length and the text follows without a terminator: the bytes 3, C, u, t
    // give "Cut".
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The category or title as the journal shows it: null without the data.
std::optional<std::string> shown(const HostFilterData* data, const unsigned char* HostFilterData::*text)
{
    if (!data) return std::nullopt;
    return from_counted(data->*text);
}

HostErr HOST_API AddFilter(HostPluginRef self, const char* name, const HostFilterData* data, int32_t options,
                           HostFilterRef* filter)
{
    // These are named locals because args holds references, which must last through the call. They
    // are built before data is checked, so shown has to accept null.
    const auto category = described([&] { return shown(data, &HostFilterData::category); });
    const auto title = described([&] { return shown(data, &HostFilterData::title); });
    return host_call("Filter.AddFilter", args(self, name, category, title, options), [&] {
        if (!name || !data || !filter) return kHostBadParameterErr;
        SimHost& host = SimHost::current();
        auto record = std::make_unique<Filter>();
        record->name = name;
        record->category = from_counted(data->category);
        record->title = from_counted(data->title);
        record->options = options;
        auto item = std::make_unique<MenuItem>();
        // The raw links stay good after the moves below, since moving a unique_ptr leaves its
        // object where it is. The handle must likewise be taken before record is moved from.
        item->filter = record.get();
        record->menu_item = item.get();
        *filter = reinterpret_cast<HostFilterRef>(record.get());
        host.menu_items().push_back(std::move(item));
        host.filters().push_back(std::move(record));
        return kHostNoErr;
    });
}

HostErr HOST_API GetFilterMenuItem(HostFilterRef filter, HostMenuItemRef* item)
{
    return host_call("Filter.GetFilterMenuItem", args(filter), [&] {
        if (!filter || !item) return kHostBadParameterErr;
        *item = reinterpret_cast<HostMenuItemRef>(reinterpret_cast<Filter*>(filter)->menu_item);
        return kHostNoErr;
    });
}

} // namespace

const HostFilterSuite* filter_suite()
{
    static const HostFilterSuite suite = {AddFilter, GetFilterMenuItem};
    return &suite;
}

} // namespace simhost
