// A stand-in for the host's swatch list while that suite is still being
// built: it reads the current document's swatches, and records and fails
// under the host's own operation names, so tests written against it keep
// their meaning when the real suite takes over.
#pragma once

#include "host/host.h"
#include "simhost/sim_host.h"

namespace testing_support {

const HostSwatchListSuite* swatch_list_double();

// Whether the host offers a swatch list of its own yet.
bool offers_swatch_list(simhost::SimHost& host);
// The same for a simulated host as it starts.
bool simulated_host_offers_swatch_list();

// Points the plug-in's swatch list at the stand-in for the scope (after the
// suites are held), when the host has none of its own.
class SwatchListDouble {
public:
    explicit SwatchListDouble(simhost::SimHost& host);
    ~SwatchListDouble();
    SwatchListDouble(const SwatchListDouble&) = delete;
    SwatchListDouble& operator=(const SwatchListDouble&) = delete;

private:
    const HostSwatchListSuite* saved_;
};

} // namespace testing_support
