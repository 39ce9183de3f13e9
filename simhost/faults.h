// Fault injection: any host operation can be made to fail on its n-th call
// with a chosen code, and hooks can run when an operation is called (a host
// that sends a message while a handler runs).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/types.h"

namespace simhost {

class Faults {
public:
    // The nth call (from 1) of op, counted from now, answers code.
    void fail(std::string_view op, int nth, HostErr code);
    // Every call of op from now on answers code.
    void fail_always(std::string_view op, HostErr code);
    // Runs action before the nth call (from 1) of op, counted from now.
    void on_call(std::string_view op, int nth, std::function<void()> action);
    // Runs watch before every call of op from now on, with the call's number.
    void watch(std::string_view op, std::function<void(int call)> watch);
    void clear();

    // Counts the call and answers the code it must fail with, or 0.
    HostErr check(std::string_view op);
    // Calls of op since the start (or the last clear).
    int calls(std::string_view op) const;

private:
    struct Planned {
        int at_call; // absolute call number, 0 for always
        HostErr code;
    };
    struct Hook {
        int at_call;
        std::function<void()> action;
    };
    // All that is kept of one operation.
    struct Operation {
        int calls = 0;
        std::vector<Planned> planned;
        std::vector<Hook> hooks;
        std::vector<std::function<void(int)>> watches;
        bool levers() const { return !planned.empty() || !hooks.empty() || !watches.empty(); }
    };
    Operation& operation(std::string_view op);
    const Operation* find(std::string_view op) const;

    // Looked up by string_view, so that finding a name allocates nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Node-based: an Operation keeps its address while the map grows.
    std::unordered_map<std::string, Operation, NameHash, std::equal_to<>> operations_;

    // Every suite function names its operation with a literal of its own,
    // so a call is found by the literal's address, never by hashing the
    // name: a small table from addresses to operations, filled on the first
    // call from each place.  The name is still compared, so a name in a
    // buffer that is later reused for another name is never mistaken.
    struct Seen {
        const char* address = nullptr;
        const std::string* name = nullptr; // the operation's key
        Operation* operation = nullptr;
    };
    static constexpr std::size_t kSeen = 1024; // more than there are operations
    std::uint64_t clears_ = 0; // how often clear() was called
    std::unique_ptr<std::array<Seen, kSeen>> seen_ = std::make_unique<std::array<Seen, kSeen>>();
};

} // namespace simhost
