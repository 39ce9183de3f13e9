// ADM Entry: the entries of popup lists.
#include <algorithm>
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

void HOST_API SetText(AdmEntryRef ref, const char* text)
{
    host_call("AdmEntry.SetText", args(ref, text), [&] {
        // A null text empties the entry, because a std::string must not be assigned from null.
        if (Entry* entry = as_entry(ref)) entry->text = text ? text : "";
    });
}

void HOST_API GetText(AdmEntryRef ref, char* text, int32_t size)
{
    host_call("AdmEntry.GetText", args(ref, size), [&] {
        if (!text || size <= 0) return;
        text[0] = '\0';
        Entry* entry = as_entry(ref);
        if (!entry) return;
        // The size is at least 1 by now, so the subtraction cannot wrap. Longer text is cut: a
        // size of 4 gives "Inc" for "Inches".
        const std::size_t n = std::min(entry->text.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(text, entry->text.data(), n);
        text[n] = '\0';
    });
}

void HOST_API SetID(AdmEntryRef ref, int32_t id)
{
    host_call("AdmEntry.SetID", args(ref, id), [&] {
        if (Entry* entry = as_entry(ref)) entry->id = id;
    });
}

// Answers 0 for a reference that names no entry, which a caller cannot tell from an entry whose id
// is 0.
int32_t HOST_API GetID(AdmEntryRef ref)
{
    return host_call_or<int32_t>("AdmEntry.GetID", args(ref), 0, [&] {
        Entry* entry = as_entry(ref);
        return entry ? entry->id : 0;
    });
}

void HOST_API Select(AdmEntryRef ref, HostBool select)
{
    host_call("AdmEntry.Select", args(ref, select), [&] {
        // The list that holds the entry carries out the change, and it is told of deselecting as
        // well as selecting.
        if (Entry* entry = as_entry(ref)) entry->list->select(*entry, select != 0);
    });
}

int32_t HOST_API GetIndex(AdmEntryRef ref)
{
    // A reference that names no entry gives -1, unlike the 0 of GetID.
    return host_call_or<int32_t>("AdmEntry.GetIndex", args(ref), -1, [&] {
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
