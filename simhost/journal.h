// The journal of every host call the plug-in makes, with its arguments, so a
// test can check the order of calls where that order is the behaviour.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace simhost {

struct JournalEntry {
    std::string op;   // "Suite.Operation", e.g. "Art.NewArt"
    std::string args; // the arguments, comma separated
};

class Journal {
public:
    void record(std::string_view op, std::string args);
    void clear() { entries_.clear(); }
    // Recording can be turned off for large runs (the command, benchmarks).
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    const std::vector<JournalEntry>& entries() const { return entries_; }
    // The operations in order, only those starting with prefix when given.
    std::vector<std::string> ops(std::string_view prefix = {}) const;
    std::size_t count(std::string_view op) const;

private:
    bool enabled_ = true;
    std::vector<JournalEntry> entries_;
};

} // namespace simhost
