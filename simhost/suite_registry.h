// The suites the host offers, by name and version, with a count of the
// acquisitions each has outstanding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace simhost {

class SuiteRegistry {
public:
    SuiteRegistry(); // offers every suite of the host

    void add(std::string name, int32_t version, const void* table);
    HostErr acquire(std::string_view name, int32_t version, const void** table);
    HostErr release(std::string_view name, int32_t version);

    // Test lever: the suite is no longer offered (acquiring it answers
    // suite-not-found) until restored.
    void set_missing(std::string_view name, bool missing);

    int acquired(std::string_view name) const;
    // Total outstanding acquisitions of every suite.
    int outstanding() const;
    const void* table(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        int32_t version;
        const void* table;
        int acquired = 0;
        bool missing = false;
    };
    Entry* find(std::string_view name, int32_t version);
    std::vector<Entry> entries_;
};

} // namespace simhost
