// What the document tests share: calling the host's suites directly, and
// reading the matching query's answer.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace doc_test {

// The objects GetMatchingArt answers for one spec; the handle is disposed of.
inline std::vector<simhost::Art*> matching(HostArtType type, int32_t which, int32_t attr, HostErr* error = nullptr)
{
    const HostMatchingSpec spec{type, which, attr};
    HostArtRef** matches = nullptr;
    int32_t count = -1;
    const HostErr e = simhost::matching_art_suite()->GetMatchingArt(&spec, 1, &matches, &count);
    if (error) *error = e;
    std::vector<simhost::Art*> found;
    for (int32_t i = 0; i < count; ++i) found.push_back(simhost::as_art((*matches)[i]));
    if (matches) {
        EXPECT_EQ(simhost::md_memory_suite()->MdMemoryDisposeHandle(reinterpret_cast<HostHandle>(matches)),
                  kHostNoErr);
    }
    return found;
}

inline std::vector<simhost::Art*> selected() { return matching(kHostAnyArt, kHostArtSelected, kHostArtSelected); }

} // namespace doc_test
