// ADM List: the entry lists of popup items.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Answers a plug-in's calls on the entry list of a popup: inserting an entry, finding one by
// index, counting them and asking for the active one. Each call passes through with_list, which
// turns the handle into a PopupList inside host_call_or and runs the operation's lambda on it.
// Entries go back as handles made by entry_ref, which keeps a null entry null.
AdmEntryRef entry_ref(Entry* entry) { return entry ? DialogManager::ref(entry) : nullptr; }

// A call on the list the handle names: what act answers with it, or the
// fallback when the handle names no list.
template <typename T, typename... Args, typename Act>
T with_list(std::string_view op, std::tuple<const Args&...> shown, AdmListRef ref, std::type_identity_t<T> fallback,
            Act&& act) noexcept
{
    // T is named by the caller and not deduced from the fallback, so a plain nullptr can stand for
    // an empty AdmEntryRef.
    return host_call_or<T>(op, shown, fallback, [&]() -> T {
        PopupList* list = as_list(ref);
        return list ? act(*list) : fallback;
    });
}

AdmEntryRef HOST_API InsertEntry(AdmListRef ref, int32_t index)
{
    return with_list<AdmEntryRef>("AdmList.InsertEntry", args(ref, index), ref, nullptr,
                                  [&](PopupList& list) { return entry_ref(&list.insert(index)); });
}

AdmEntryRef HOST_API IndexEntry(AdmListRef ref, int32_t index)
{
    return with_list<AdmEntryRef>("AdmList.IndexEntry", args(ref, index), ref, nullptr,
                                  [&](PopupList& list) { return entry_ref(list.at(index)); });
}

int32_t HOST_API NumberOfEntries(AdmListRef ref)
{
    // A count of 0 means an empty list or a handle that names no list; the caller cannot tell the
    // two apart.
    return with_list<int32_t>("AdmList.NumberOfEntries", args(ref), ref, 0,
                              [](PopupList& list) { return list.size(); });
}

AdmEntryRef HOST_API GetActiveEntry(AdmListRef ref)
{
    return with_list<AdmEntryRef>("AdmList.GetActiveEntry", args(ref), ref, nullptr,
                                  [](PopupList& list) { return entry_ref(list.active()); });
}

} // namespace

const AdmListSuite* adm_list_suite()
{
    static const AdmListSuite suite = {InsertEntry, IndexEntry, NumberOfEntries, GetActiveEntry};
    return &suite;
}

} // namespace simhost
