/*
 * Appends each call while recording is on, and answers queries by scanning the entries in the
 * order they were made.
 */
#include "simhost/journal.h"

#include <algorithm>

namespace simhost {

void Journal::record(std::string_view op, std::string args)
{
    if (enabled_) entries_.push_back({std::string(op), std::move(args)});
}

std::vector<std::string> Journal::ops(std::string_view prefix) const
{
    std::vector<std::string> result;
    for (const auto& entry : entries_)
        if (entry.op.starts_with(prefix)) result.push_back(entry.op);
    return result;
}

std::size_t Journal::count(std::string_view op) const
{
    // Matches the whole name, unlike ops: "Art.New" counts no "Art.NewArt".
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const JournalEntry& e) { return e.op == op; }));
}

} // namespace simhost
