// The plug-in library exports PluginMain and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platform_facts.h"
#include "tests/support/plugin_host.h"

namespace {

TEST(Exports, OnlyPluginMainIsExported)
{
    EXPECT_EQ(testing_support::exported_names(testing_support::kPluginFile), std::vector<std::string>{"PluginMain"});
}

} // namespace
