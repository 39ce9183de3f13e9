// A simulated host with the built plug-in loaded, as every end-to-end test
// starts.
#pragma once

#include <gtest/gtest.h>

#include "simhost/sim_host.h"
#include "tests/support/platform_facts.h"

namespace testing_support {

inline const char* const kPluginFile = plugin_file();

struct PluginHost {
    simhost::SimHost host;

    PluginHost() { host.load_plugin(kPluginFile); }

    // Sends Startup and answers the one filter it added.
    simhost::Filter& start()
    {
        EXPECT_EQ(host.startup(), kHostNoErr);
        EXPECT_EQ(host.filters().size(), 1u);
        return *host.filters().at(0);
    }
};

} // namespace testing_support
