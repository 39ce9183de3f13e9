// ADM Entry: the entries of popup lists.
#include <algorithm>
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

template <typename Change> void with_entry(AdmEntryRef ref, Change&& change)
{
    guarded([&] {
        if (Entry* entry = as_entry(ref)) change(*entry);
        return kHostNoErr;
    });
}

void HOST_API SetText(AdmEntryRef ref, const char* text)
{
    if (enter("AdmEntry.SetText", ref, text)) return;
    with_entry(ref, [&](Entry& entry) { entry.text = text ? text : ""; });
}

void HOST_API GetText(AdmEntryRef ref, char* text, int32_t size)
{
    if (enter("AdmEntry.GetText", ref, size)) return;
    if (!text || size <= 0) return;
    text[0] = '\0';
    with_entry(ref, [&](Entry& entry) {
        const std::size_t n = std::min(entry.text.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(text, entry.text.data(), n);
        text[n] = '\0';
    });
}

void HOST_API SetID(AdmEntryRef ref, int32_t id)
{
    if (enter("AdmEntry.SetID", ref, id)) return;
    with_entry(ref, [&](Entry& entry) { entry.id = id; });
}

int32_t HOST_API GetID(AdmEntryRef ref)
{
    if (enter("AdmEntry.GetID", ref)) return 0;
    return guarded_value<int32_t>(0, [&] {
        Entry* entry = as_entry(ref);
        return entry ? entry->id : 0;
    });
}

void HOST_API Select(AdmEntryRef ref, HostBool select)
{
    if (enter("AdmEntry.Select", ref, select)) return;
    with_entry(ref, [&](Entry& entry) { entry.list->select(entry, select != 0); });
}

int32_t HOST_API GetIndex(AdmEntryRef ref)
{
    if (enter("AdmEntry.GetIndex", ref)) return -1;
    return guarded_value<int32_t>(-1, [&] {
        Entry* entry = as_entry(ref);
        return entry ? entry->list->index_of(*entry) : -1;
    });
}

} // namespace

const AdmEntrySuite* adm_entry_suite()
{
    static const AdmEntrySuite suite = {SetText, GetText, SetID, GetID, Select, GetIndex};
    return &suite;
}

} // namespace simhost
