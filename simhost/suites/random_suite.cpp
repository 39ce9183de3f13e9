// AI Random: a repeatable generator (a linear congruential one, as simple
// hosts use), so runs that touch it stay reproducible.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

uint32_t g_state = 1;

HostReal HOST_API FloatRandom()
{
    record_call("Random.FloatRandom", args());
    g_state = g_state * 1664525u + 1013904223u;
    return static_cast<HostReal>(g_state >> 8) / static_cast<HostReal>(1u << 24);
}

void HOST_API SetRandomSeed(int32_t seed)
{
    record_call("Random.SetRandomSeed", args(seed));
    g_state = static_cast<uint32_t>(seed);
}

} // namespace

const HostRandomSuite* random_suite()
{
    static const HostRandomSuite suite = {FloatRandom, SetRandomSeed};
    return &suite;
}

} // namespace simhost
