// Fault injection: any host operation can be made to fail on its n-th call
// with a chosen code, and hooks can run when an operation is called (a host
// that sends a message while a handler runs).
#pragma once

#include <functional>
#include <map>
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
    // Looked up by string_view, so that counting a call allocates nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <typename T> using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    ByName<int> calls_;
    ByName<std::vector<Planned>> planned_;
    ByName<std::vector<Hook>> hooks_;
};

} // namespace simhost
