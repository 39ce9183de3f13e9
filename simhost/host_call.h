// What every suite function does first: record the call in the journal, run
// the hooks planned for it and answer the fault planned for it; and the
// boundary that keeps exceptions from ever crossing a suite function.
#pragma once

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/types.h"
#include "simhost/sim_host.h"

namespace simhost {

namespace detail {

inline void describe(std::string& out, const char* s)
{
    if (!s) {
        out += "null";
        return;
    }
    out += '"';
    out += s;
    out += '"';
}
inline void describe(std::string& out, char* s) { describe(out, static_cast<const char*>(s)); }

template <typename T> void describe(std::string& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        out += text;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        if (!value) {
            out += "null";
        } else {
            // Written out by hand: "%p" prints 0x-prefixed on Linux and bare
            // upper-case digits on Windows, and the journal reads the same on both.
            char text[32];
            std::snprintf(text, sizeof text, "@0x%llx",
                          static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(static_cast<const void*>(value))));
            out += text;
        }
    } else {
        out += "{...}";
    }
}

} // namespace detail

// Records the call and answers the code it must fail with (0 to go on).
template <typename... Args> HostErr enter(std::string_view op, const Args&... args)
{
    SimHost& host = SimHost::current();
    if (host.journal.enabled()) {
        std::string text;
        bool first = true;
        ((text += first ? "" : ", ", first = false, detail::describe(text, args)), ...);
        host.journal.record(op, std::move(text));
    }
    return host.faults.check(op);
}

// Runs body, turning any exception into the host's error code.
template <typename Body> HostErr guarded(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return kHostOutOfMemoryErr;
    } catch (...) {
        return kHostCantErr;
    }
}

// The same for operations that answer a value: the fallback on an exception.
template <typename T, typename Body> T guarded_value(T fallback, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

} // namespace simhost
