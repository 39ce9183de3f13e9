#include "plugin/suite_table.h"

#include "common/message_buffer.h"
#include "common/suites.h"

#define SUITE_ENTRY(pointer, record, name, version) {name, version, reinterpret_cast<const void**>(&pointer)},
const SuiteEntry suite_table[kSuiteCount] = {PLUGIN_SUITES(SUITE_ENTRY)};
#undef SUITE_ENTRY

int16_t suite_nesting = 0;

HostErr acquire_suites(const HostBasicSuite* basic)
{
    HostErr error = kHostNoErr;
    if (suite_nesting == 0) {
        for (const SuiteEntry& entry : suite_table) {
            error = basic->AcquireSuite(entry.name, entry.version, entry.suite);
            if (error) {
                // The host may have written something; a suite not acquired is not held.
                *entry.suite = nullptr;
                if (sAdmBasic)
                    show_message("Error: %d, suite: %s, version: %d!", static_cast<int>(error), entry.name,
                                 static_cast<int>(entry.version));
                break;
            }
        }
    }
    // Counted after a failure too, so that the release on the way out balances it.
    ++suite_nesting;
    return error;
}

HostErr release_suites(const HostBasicSuite* basic)
{
    HostErr error = kHostNoErr;
    if (suite_nesting == 1) {
        for (const SuiteEntry& entry : suite_table) {
            if (!*entry.suite) continue;
            error = basic->ReleaseSuite(entry.name, entry.version);
            if (error) break;
            *entry.suite = nullptr;
        }
    }
    --suite_nesting;
    return error;
}
