// The host's loading of the plug-in: the property list and the resources
// are read from the plug-in's own file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "simhost/plugin_library.h"
#include "tests/support/plugin_host.h"

namespace {

// Builds a property list byte by byte. After two leading numbers each property has two
// four-character tags, a zero, the length of its data in bytes, and the data itself.
std::vector<uint8_t> property_list(const char* kind, int32_t version, const char* entry)
{
    std::vector<uint8_t> d;
    auto put32 = [&](int32_t v) {
        // Least significant byte first: version 2 becomes 02 00 00 00.
        for (int i = 0; i < 4; ++i) d.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    // Copies exactly four characters and no terminator, so s must not be shorter than that.
    auto put4 = [&](const char* s) { d.insert(d.end(), s, s + 4); };
    put32(0);
    // This number has to match the three properties written below; change it when adding or
    // removing one.
    put32(3);
    put4("ADBE"); put4("kind"); put32(0); put32(4); put4(kind);
    put4("ADBE"); put4("ivrs"); put32(0); put32(4); put32(version);
    // The length counts the terminator but not the padding added at the end: "Main" gives 5,
    // followed by three zero bytes that fill it up to 8.
    const int32_t length = static_cast<int32_t>(std::strlen(entry) + 1);
    put4("ADBE"); put4("wx86"); put32(0); put32(length);
    d.insert(d.end(), entry, entry + length);
    while (d.size() % 4) d.push_back(0);
    return d;
}

TEST(Loader, ReadsThePropertyListOfTheBuiltPlugin)
{
    simhost::SimHost host;
    simhost::PluginLibrary& plugin = host.load_plugin(testing_support::kPluginFile);
    EXPECT_EQ(plugin.properties().kind, "SPEA");
    EXPECT_EQ(plugin.properties().interface_version, 2);
    EXPECT_EQ(plugin.properties().entry_point, "PluginMain");
    // This text takes up the place of index 0, which is why the first real string of the list is
    // 16001.
    EXPECT_EQ(plugin.resources().string(16000), "<First Mac index is 1>");
}

TEST(Loader, ParsesPropertyListsAndRefusesMalformedOnes)
{
    const auto good = simhost::parse_property_list(property_list("SPEA", 2, "Main"));
    EXPECT_EQ(good.kind, "SPEA");
    EXPECT_EQ(good.interface_version, 2);
    EXPECT_EQ(good.entry_point, "Main");

    auto truncated = property_list("SPEA", 2, "Main");
    // The list for "Main" is 72 bytes long, and its last property starts at byte 48. Cutting it to
    // 60 keeps that property's tags and zero but removes its length and text, so the reader runs
    // out in the middle of a property.
    truncated.resize(truncated.size() - 12);
    EXPECT_THROW(simhost::parse_property_list(truncated), simhost::PluginLoadError);
    // Four bytes hold the first leading number and nothing of the second, so the list ends before
    // any property can be read.
    EXPECT_THROW(simhost::parse_property_list(std::vector<uint8_t>(4, 0)), simhost::PluginLoadError);
}

// Whatever form the platform's library keeps them in (an ELF section, a DLL's
// resource directory), the host reads back every resource of the compiled
// script, byte for byte, and nothing else.
TEST(Loader, TheLibraryCarriesExactlyTheCompiledResources)
{
    std::ifstream in(testing_support::compiled_resources_file(), std::ios::binary);
    ASSERT_TRUE(in) << testing_support::compiled_resources_file();
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto compiled = simhost::Resources::parse(image);
    const auto carried = simhost::read_plugin_resources(testing_support::kPluginFile);

    ASSERT_EQ(carried.keys(), compiled.keys());
    EXPECT_GE(compiled.size(), 2u) << "the property list and a string block at least";
    for (const auto& [type, name] : compiled.keys()) {
        const auto a = compiled.find(type, name);
        const auto b = carried.find(type, name);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(std::equal(a->begin(), a->end(), b->begin(), b->end()));
    }
}

// The first file exists and can be opened but carries no plug-in resources, the second does not
// exist; both must end in the same exception type, so a caller needs one handler.
TEST(Loader, RefusesAFileWithoutResources)
{
    simhost::SimHost host;
    EXPECT_THROW(host.load_plugin(testing_support::this_program()), simhost::PluginLoadError);
    EXPECT_THROW(host.load_plugin("/nonexistent/Tessarion.so"), simhost::PluginLoadError);
}

TEST(Loader, IndexStringsComeFromThePluginsStringListAndAreEmptyPastTheEnd)
{
    testing_support::PluginHost p;
    const auto* basic = static_cast<const AdmBasicSuite*>(p.host.suites.table(kAdmBasicSuiteName));
    char buffer[65];
    // The index is added to the list's number, so 16000 with index 1 reads string 16001.
    basic->GetIndexString(p.host.plugin().ref(), 16000, 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Tessarel Development");
    // Five bytes leave room for four characters and the terminator.
    basic->GetIndexString(p.host.plugin().ref(), 16000, 2, buffer, 5);
    EXPECT_STREQ(buffer, "Tess") << "cut to fit";
    // The buffer still holds "Tess" from the call above, so this also shows that an index past the
    // end writes an empty string instead of leaving the buffer alone.
    basic->GetIndexString(p.host.plugin().ref(), 16000, 3, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

} // namespace
