// The errors the host answered the plug-in: for each operation, how many of
// its calls were refused with each code.  Every suite function answers
// through host_call, which counts here each call that answers an error, a
// planned fault or a fallback in place of the value asked for.
//
// A plate makes millions of calls, so a refusal costs a lookup by the
// operation's name and an increment; the name is copied only at the
// operation's first refusal, and a call that succeeds costs nothing here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/types.h"

namespace simhost {

struct Refusal {
    std::string op; // "Suite.Operation"
    HostErr code;
    int count;
    bool operator==(const Refusal&) const = default;
};

class Refusals {
public:
    // Throws only what allocating the first record of op throws.
    void record(std::string_view op, HostErr code);
    // The refusals since the start or the last take(), by operation name
    // and code; counting starts afresh.
    std::vector<Refusal> take();
    bool empty() const { return counts_.empty(); }

private:
    struct Count {
        HostErr code;
        int calls;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Few codes per operation: a short list beats a second map.
    std::unordered_map<std::string, std::vector<Count>, NameHash, std::equal_to<>> counts_;
};

} // namespace simhost
