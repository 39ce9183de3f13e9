// The plug-in's suite pointers held from a simulated host for the length of
// a scope, for tests that call the plug-in's routines directly.
#pragma once

#include "host/host.h"
#include "simhost/sim_host.h"

namespace testing_support {

class HeldSuites {
public:
    explicit HeldSuites(simhost::SimHost& host);
    ~HeldSuites();
    HeldSuites(const HeldSuites&) = delete;
    HeldSuites& operator=(const HeldSuites&) = delete;

    // What acquiring the suites answered.
    HostErr status() const { return status_; }

private:
    const HostBasicSuite* basic_;
    HostErr status_;
};

} // namespace testing_support
