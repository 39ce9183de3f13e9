/*
 * Acquires the plug-in's suites through the host's basic suite and releases them through the same
 * table on destruction.
 */
#include "tests/support/held_suites.h"

#include "plugin/suite_table.h"

namespace testing_support {

HeldSuites::HeldSuites(simhost::SimHost& host)
    : basic_(static_cast<const HostBasicSuite*>(host.suites.table(kHostBasicSuiteName))),
      status_(acquire_suites(basic_))
{
}

HeldSuites::~HeldSuites() { release_suites(basic_); }

} // namespace testing_support
