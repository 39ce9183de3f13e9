// AI Preference: typed values by prefix and key, kept by the host.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Fetches the store through SimHost::current() on each use, so a call works on whichever host is
// current at that moment and no reference outlives it.
Preferences& preferences() { return SimHost::current().preferences; }

// A call that reads the value of type T into *value; a missing key, or one
// stored with another type, is not found and leaves *value as it was.
template <typename T, typename Out>
HostErr get_call(std::string_view op, const char* prefix, const char* key, Out* value) noexcept
{
    return host_call(op, args(prefix, key), [&] {
        if (!prefix || !key || !value) return kHostBadParameterErr;
        // T is the type asked of the store and Out the type the plug-in receives. They differ for
        // booleans, where a stored bool is written out as a HostBool.
        auto stored = preferences().get<T>(prefix, key);
        if (!stored) return kHostNotFoundErr;
        *value = static_cast<Out>(*stored);
        return kHostNoErr;
    });
}

// Stores the value; preferences that cannot be kept answer the general error.
HostErr put(const char* prefix, const char* key, Preferences::Value value)
{
    // The Put calls leave the check of prefix and key to this line, so it has to come before the
    // store is touched.
    if (!prefix || !key) return kHostBadParameterErr;
    try {
        preferences().put(prefix, key, std::move(value));
        return kHostNoErr;
    } catch (const PreferencesError&) {
        // Only PreferencesError becomes an error code here. Another exception would leave put and
        // travel on into host_call.
        return kHostCantErr;
    }
}

HostErr HOST_API GetBooleanPreference(const char* prefix, const char* key, HostBool* value)
{
    return get_call<bool>("Preference.GetBooleanPreference", prefix, key, value);
}

HostErr HOST_API PutBooleanPreference(const char* prefix, const char* key, HostBool value)
{
    // Comparing with zero makes any nonzero HostBool true and passes on a real bool, the type
    // GetBooleanPreference asks for when it reads the value back.
    return host_call("Preference.PutBooleanPreference", args(prefix, key, value),
                     [&] { return put(prefix, key, value != 0); });
}

HostErr HOST_API GetIntegerPreference(const char* prefix, const char* key, int32_t* value)
{
    return get_call<int32_t>("Preference.GetIntegerPreference", prefix, key, value);
}

HostErr HOST_API PutIntegerPreference(const char* prefix, const char* key, int32_t value)
{
    return host_call("Preference.PutIntegerPreference", args(prefix, key, value),
                     [&] { return put(prefix, key, value); });
}

HostErr HOST_API GetRealPreference(const char* prefix, const char* key, double* value)
{
    return get_call<double>("Preference.GetRealPreference", prefix, key, value);
}

HostErr HOST_API PutRealPreference(const char* prefix, const char* key, double value)
{
    return host_call("Preference.PutRealPreference", args(prefix, key, value), [&] {
        if (!std::isfinite(value)) return kHostBadParameterErr; // the file keeps finite reals only
        return put(prefix, key, value);
    });
}

HostErr HOST_API GetStringPreference(const char* prefix, const char* key, char* value, int32_t size)
{
    return host_call("Preference.GetStringPreference", args(prefix, key, size), [&] {
        // Refusing a size of zero or less also guards the subtraction below: as an unsigned
        // number, 0 - 1 would wrap to a huge length and the copy would overrun the buffer.
        if (!prefix || !key || !value || size <= 0) return kHostBadParameterErr;
        auto stored = preferences().get<std::string>(prefix, key);
        if (!stored) return kHostNotFoundErr;
        // One byte is kept for the terminator. With "hello" and size 4, n is min(5, 3) = 3, so the
        // buffer gets "hel" and a zero. A cut value still answers kHostNoErr.
        const std::size_t n = std::min(stored->size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(value, stored->data(), n);
        value[n] = '\0';
        return kHostNoErr;
    });
}

HostErr HOST_API PutStringPreference(const char* prefix, const char* key, const char* value)
{
    return host_call("Preference.PutStringPreference", args(prefix, key, value), [&] {
        // Building a std::string from a null pointer is undefined, so value is checked before put
        // runs.
        if (!value) return kHostBadParameterErr;
        return put(prefix, key, std::string(value));
    });
}

} // namespace

const HostPreferenceSuite* preference_suite()
{
    // The table is filled by position, so the functions must stand in the order of the struct's
    // fields.
    static const HostPreferenceSuite suite = {
        GetBooleanPreference, PutBooleanPreference, GetIntegerPreference, PutIntegerPreference,
        GetRealPreference,    PutRealPreference,    GetStringPreference,  PutStringPreference,
    };
    return &suite;
}

} // namespace simhost
