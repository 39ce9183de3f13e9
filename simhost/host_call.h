// The boundary of every suite function.  A host call records itself in the
// journal, runs the hooks planned for it, answers the fault planned for it,
// and only then does its work; all of that runs inside one catch, so that no
// exception ever crosses back into the plug-in.  Whatever error it answers
// is counted in the host's refusals:
//
//     HostErr HOST_API GetArtType(HostArtRef ref, HostArtType* type)
//     {
//         return host_call("Art.GetArtType", args(ref), [&] {
//             ...
//             return kHostNoErr;
//         });
//     }
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "host/types.h"
#include "simhost/sim_host.h"

namespace simhost {

// The arguments a call shows in the journal, held by reference for the
// length of the call.
template <typename... Args> std::tuple<const Args&...> args(const Args&... values) noexcept { return {values...}; }

// An argument shown as the text make() answers (a string, or an optional one
// that is null when empty), built only when the journal records the call.
template <typename Make> struct Described {
    Make make;
};
template <typename Make> Described<Make> described(Make make) { return {std::move(make)}; }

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
inline void describe(std::string& out, const std::string& s) { describe(out, s.c_str()); }
inline void describe(std::string& out, const std::optional<std::string>& s)
{
    describe(out, s ? s->c_str() : nullptr);
}
template <typename Make> void describe(std::string& out, const Described<Make>& value) { describe(out, value.make()); }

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

// Records the call and answers the code it must fail with (0 to go on).
// Throws what the journal, the fault table or a planned hook throws.
template <typename... Args> HostErr enter(std::string_view op, const std::tuple<const Args&...>& shown)
{
    SimHost& host = SimHost::current();
    if (host.journal.enabled()) {
        std::string text;
        std::apply(
            [&text](const Args&... values) {
                bool first = true;
                ((text += first ? "" : ", ", first = false, describe(text, values)), ...);
            },
            shown);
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

// Counts an error the host answered.  A refusal that cannot be counted is
// still answered: the count is what the host knows, not what it says.
inline void refused(std::string_view op, HostErr code) noexcept
{
    try {
        SimHost::current().refusals.record(op, code);
    } catch (...) {
    }
}

// Runs a call's guarded body and counts the error it answers.
template <typename Body> HostErr counted(std::string_view op, Body&& body) noexcept
{
    const HostErr answer = guarded(body);
    if (answer != kHostNoErr) refused(op, answer);
    return answer;
}

} // namespace detail

// A call that answers an error code: the planned fault's code, else body's;
// an exception answers out of memory for std::bad_alloc and the general
// error for anything else.
template <typename... Args, std::invocable Body>
    requires(!std::is_void_v<std::invoke_result_t<Body&>>)
HostErr host_call(std::string_view op, std::tuple<const Args&...> shown, Body&& body) noexcept
{
    return detail::counted(op, [&]() -> HostErr {
        if (HostErr fault = detail::enter(op, shown)) return fault;
        return body();
    });
}

// A call that answers nothing (the dialog manager's procedures): a planned
// fault skips body, and an exception ends it.
template <typename... Args, std::invocable Body>
    requires std::is_void_v<std::invoke_result_t<Body&>>
void host_call(std::string_view op, std::tuple<const Args&...> shown, Body&& body) noexcept
{
    detail::counted(op, [&]() -> HostErr {
        if (HostErr fault = detail::enter(op, shown)) return fault;
        body();
        return kHostNoErr;
    });
}

// A call that answers a value and has no error code: a planned fault or an
// exception answers fallback, and is counted with the code it stands for.
template <typename T, typename... Args, std::invocable Body>
T host_call_or(std::string_view op, std::tuple<const Args&...> shown, std::type_identity_t<T> fallback,
               Body&& body) noexcept
{
    T value = fallback;
    const HostErr refused = detail::counted(op, [&]() -> HostErr {
        if (HostErr fault = detail::enter(op, shown)) return fault;
        value = body();
        return kHostNoErr;
    });
    return refused != kHostNoErr ? fallback : value;
}

// For the operations that cannot fail (the arithmetic, the generator, an
// alert): the call is journalled, counted and runs its hooks, a planned fault
// does not apply, and a call the journal cannot record still goes on.
template <typename... Args> void record_call(std::string_view op, std::tuple<const Args&...> shown) noexcept
{
    try {
        detail::enter(op, shown);
    } catch (...) {
        // Unrecorded, but the operation's answer does not depend on the record.
    }
}

} // namespace simhost
