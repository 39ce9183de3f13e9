// AI Preference: typed values by prefix and key, kept by the host.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

Preferences& preferences() { return SimHost::current().preferences; }

// Reads the value of type T into *value; a missing key, or one stored with
// another type, is not found and leaves *value as it was.
template <typename T, typename Out> HostErr get(const char* prefix, const char* key, Out* value)
{
    if (!prefix || !key || !value) return kHostBadParameterErr;
    return guarded([&] {
        auto stored = preferences().get<T>(prefix, key);
        if (!stored) return kHostNotFoundErr;
        *value = static_cast<Out>(*stored);
        return kHostNoErr;
    });
}

HostErr put(const char* prefix, const char* key, Preferences::Value value)
{
    if (!prefix || !key) return kHostBadParameterErr;
    return guarded([&] {
        try {
            preferences().put(prefix, key, std::move(value));
            return kHostNoErr;
        } catch (const PreferencesError&) {
            return kHostCantErr;
        }
    });
}

HostErr HOST_API GetBooleanPreference(const char* prefix, const char* key, HostBool* value)
{
    if (HostErr e = enter("Preference.GetBooleanPreference", prefix, key)) return e;
    return get<bool>(prefix, key, value);
}

HostErr HOST_API PutBooleanPreference(const char* prefix, const char* key, HostBool value)
{
    if (HostErr e = enter("Preference.PutBooleanPreference", prefix, key, value)) return e;
    return put(prefix, key, value != 0);
}

HostErr HOST_API GetIntegerPreference(const char* prefix, const char* key, int32_t* value)
{
    if (HostErr e = enter("Preference.GetIntegerPreference", prefix, key)) return e;
    return get<int32_t>(prefix, key, value);
}

HostErr HOST_API PutIntegerPreference(const char* prefix, const char* key, int32_t value)
{
    if (HostErr e = enter("Preference.PutIntegerPreference", prefix, key, value)) return e;
    return put(prefix, key, value);
}

HostErr HOST_API GetRealPreference(const char* prefix, const char* key, double* value)
{
    if (HostErr e = enter("Preference.GetRealPreference", prefix, key)) return e;
    return get<double>(prefix, key, value);
}

HostErr HOST_API PutRealPreference(const char* prefix, const char* key, double value)
{
    if (HostErr e = enter("Preference.PutRealPreference", prefix, key, value)) return e;
    if (!std::isfinite(value)) return kHostBadParameterErr; // the file keeps finite reals only
    return put(prefix, key, value);
}

HostErr HOST_API GetStringPreference(const char* prefix, const char* key, char* value, int32_t size)
{
    if (HostErr e = enter("Preference.GetStringPreference", prefix, key, size)) return e;
    if (!prefix || !key || !value || size <= 0) return kHostBadParameterErr;
    return guarded([&] {
        auto stored = preferences().get<std::string>(prefix, key);
        if (!stored) return kHostNotFoundErr;
        const std::size_t n = std::min(stored->size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(value, stored->data(), n);
        value[n] = '\0';
        return kHostNoErr;
    });
}

HostErr HOST_API PutStringPreference(const char* prefix, const char* key, const char* value)
{
    if (HostErr e = enter("Preference.PutStringPreference", prefix, key, value)) return e;
    if (!value) return kHostBadParameterErr;
    return put(prefix, key, std::string(value));
}

} // namespace

const HostPreferenceSuite* preference_suite()
{
    static const HostPreferenceSuite suite = {
        GetBooleanPreference, PutBooleanPreference, GetIntegerPreference, PutIntegerPreference,
        GetRealPreference,    PutRealPreference,    GetStringPreference,  PutStringPreference,
    };
    return &suite;
}

} // namespace simhost
