/*
 * Holds the suites on offer, which the plug-in acquires by name and version, and counts the
 * acquisitions not yet given back. The constructor fills the list, after which acquire and release
 * both look for an exact match of name and version. A suite offered in two versions therefore has
 * two entries with separate counts, which acquired(name) adds together.
 */
#include "simhost/suite_registry.h"

#include "simhost/suites/suite_tables.h"

namespace simhost {

SuiteRegistry::SuiteRegistry() { register_all_suites(*this); }

void SuiteRegistry::add(std::string name, int32_t version, const void* table)
{
    entries_.push_back({std::move(name), version, table});
}

SuiteRegistry::Entry* SuiteRegistry::find(std::string_view name, int32_t version)
{
    for (auto& e : entries_)
        if (e.name == name && e.version == version) return &e;
    return nullptr;
}

HostErr SuiteRegistry::acquire(std::string_view name, int32_t version, const void** table)
{
    Entry* entry = find(name, version);
    // A suite marked missing answers like one never added, and the caller's pointer is cleared so
    // that no stale table stays in it.
    if (!entry || entry->missing) {
        if (table) *table = nullptr;
        return kHostSuiteNotFoundErr;
    }
    if (!table) return kHostBadParameterErr;
    ++entry->acquired;
    *table = entry->table;
    return kHostNoErr;
}

HostErr SuiteRegistry::release(std::string_view name, int32_t version)
{
    Entry* entry = find(name, version);
    // Refusing a release at zero keeps the count from going negative. The missing mark is not
    // consulted, so a suite hidden while held can still be released.
    if (!entry || entry->acquired == 0) return kHostBadParameterErr;
    --entry->acquired;
    return kHostNoErr;
}

void SuiteRegistry::set_missing(std::string_view name, bool missing)
{
    for (auto& e : entries_)
        if (e.name == name) e.missing = missing;
}

int SuiteRegistry::acquired(std::string_view name) const
{
    int total = 0;
    for (const auto& e : entries_)
        if (e.name == name) total += e.acquired;
    return total;
}

int SuiteRegistry::outstanding() const
{
    int total = 0;
    for (const auto& e : entries_) total += e.acquired;
    return total;
}

// Takes no count and ignores both version and missing mark: the first entry added under the name
// is the answer.
const void* SuiteRegistry::table(std::string_view name) const
{
    for (const auto& e : entries_)
        if (e.name == name) return e.table;
    return nullptr;
}

} // namespace simhost
