// ADM List: the entry lists of popup items.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

AdmEntryRef entry_ref(Entry* entry) { return entry ? DialogManager::ref(entry) : nullptr; }

AdmEntryRef HOST_API InsertEntry(AdmListRef ref, int32_t index)
{
    if (enter("AdmList.InsertEntry", ref, index)) return nullptr;
    return guarded_value<AdmEntryRef>(nullptr, [&]() -> AdmEntryRef {
        PopupList* list = as_list(ref);
        return list ? entry_ref(&list->insert(index)) : nullptr;
    });
}

AdmEntryRef HOST_API IndexEntry(AdmListRef ref, int32_t index)
{
    if (enter("AdmList.IndexEntry", ref, index)) return nullptr;
    return guarded_value<AdmEntryRef>(nullptr, [&]() -> AdmEntryRef {
        PopupList* list = as_list(ref);
        return list ? entry_ref(list->at(index)) : nullptr;
    });
}

int32_t HOST_API NumberOfEntries(AdmListRef ref)
{
    if (enter("AdmList.NumberOfEntries", ref)) return 0;
    return guarded_value<int32_t>(0, [&] {
        PopupList* list = as_list(ref);
        return list ? list->size() : 0;
    });
}

AdmEntryRef HOST_API GetActiveEntry(AdmListRef ref)
{
    if (enter("AdmList.GetActiveEntry", ref)) return nullptr;
    return guarded_value<AdmEntryRef>(nullptr, [&]() -> AdmEntryRef {
        PopupList* list = as_list(ref);
        return list ? entry_ref(list->active()) : nullptr;
    });
}

} // namespace

const AdmListSuite* adm_list_suite()
{
    static const AdmListSuite suite = {InsertEntry, IndexEntry, NumberOfEntries, GetActiveEntry};
    return &suite;
}

} // namespace simhost
