/*
 * Tallies refused calls by operation and code until take() hands them over as one list and starts
 * again from nothing.
 */
#include "simhost/refusals.h"

#include <algorithm>

namespace simhost {

void Refusals::record(std::string_view op, HostErr code)
{
    // The map's transparent hash takes the string_view itself, so a repeated refusal builds no
    // string.
    auto found = counts_.find(op);
    if (found == counts_.end()) found = counts_.emplace(std::string(op), std::vector<Count>{}).first;
    for (Count& count : found->second)
        if (count.code == code) {
            ++count.calls;
            return;
        }
    found->second.push_back({code, 1});
}

std::vector<Refusal> Refusals::take()
{
    std::vector<Refusal> out;
    for (const auto& [op, counts] : counts_)
        for (const Count& count : counts) out.push_back({op, count.code, count.calls});
    counts_.clear();
    // The hash map has no dependable order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end(),
              [](const Refusal& a, const Refusal& b) { return a.op != b.op ? a.op < b.op : a.code < b.code; });
    return out;
}

} // namespace simhost
