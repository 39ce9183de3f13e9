// Resources handed over one by one (as the Windows resource API hands them)
// are written into a .res image and read back by the reader of compiled
// resources, unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/resource_image_writer.h"
#include "simhost/resources.h"

namespace {

std::vector<uint8_t> bytes(std::size_t n, uint8_t first)
{
    std::vector<uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(first + i);
    return b;
}

// A string table block of 16 strings: a 16-bit length, then UTF-16 units.
std::vector<uint8_t> string_block(const std::vector<std::string>& strings)
{
    std::vector<uint8_t> block;
    for (std::size_t i = 0; i < 16; ++i) {
        const auto units = i < strings.size() ? simhost::utf8_to_utf16(strings[i]) : std::vector<uint8_t>{};
        const auto length = static_cast<uint16_t>(units.size() / 2);
        block.push_back(static_cast<uint8_t>(length));
        block.push_back(static_cast<uint8_t>(length >> 8));
        block.insert(block.end(), units.begin(), units.end());
    }
    return block;
}

TEST(ResourceImage, EveryEntryReadsBackWithItsTypeNameAndBytes)
{
    // Data sizes around the 32-bit alignment, names of both kinds and of
    // odd and even lengths, so that every padding rule is crossed.
    const std::vector<simhost::ResourceEntry> entries = {
        {uint16_t{2}, uint16_t{152}, 1033, bytes(0, 0)},
        {std::string("PIPL"), uint16_t{16000}, 1033, bytes(1, 10)},
        {std::string("PIPL"), uint16_t{16001}, 1033, bytes(2, 20)},
        {uint16_t{5}, uint16_t{16100}, 1033, bytes(3, 30)},
        {std::string("DATA"), std::string("ABC"), 1033, bytes(5, 40)},
        {std::string("T\xC3\x9C"), std::string("NAME\xE2\x82\xAC"), 0, bytes(7, 50)},
        {uint16_t{10}, std::string("AB"), 1031, bytes(8, 60)},
    };
    const auto image = simhost::write_resource_image(entries);
    EXPECT_EQ(image.size() % 4, 0u);
    const auto read = simhost::Resources::parse(image);
    EXPECT_EQ(read.size(), entries.size());
    for (const auto& e : entries) {
        SCOPED_TRACE(e.data.size());
        const auto found = read.find(e.type, e.name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(std::vector<uint8_t>(found->begin(), found->end()), e.data);
    }
    EXPECT_FALSE(read.find(std::string("PIPL"), uint16_t{16002}).has_value());
    EXPECT_FALSE(read.find(std::string("DATA"), std::string("ABD")).has_value());
}

TEST(ResourceImage, StringTablesReadBackAsStrings)
{
    // Block 1001 holds the strings 16000 to 16015.
    const std::vector<simhost::ResourceEntry> entries = {
        {uint16_t{simhost::kStringResource}, uint16_t{1001}, 1033,
         string_block({"<First Mac index is 1>", "Tessarel Development", "", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x99\x82"})},
    };
    const auto read = simhost::Resources::parse(simhost::write_resource_image(entries));
    EXPECT_EQ(read.string(16000), "<First Mac index is 1>");
    EXPECT_EQ(read.string(16001), "Tessarel Development");
    EXPECT_EQ(read.string(16002), std::nullopt) << "an empty string is no string";
    EXPECT_EQ(read.string(16003), "\xC3\xA9t\xC3\xA9 \xF0\x9F\x99\x82") << "accents and a surrogate pair";
    EXPECT_EQ(read.string(16016), std::nullopt) << "the next block is not there";
}

TEST(ResourceImage, TextsConvertToUtf16AndBack)
{
    for (const std::string text : {"", "PIPL", "\xC3\x9C", "\xE2\x82\xAC", "\xF0\x9F\x99\x82"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(simhost::utf16_to_utf8(simhost::utf8_to_utf16(text)), text);
    }
    EXPECT_EQ(simhost::utf8_to_utf16("\xE2\x82\xAC"), (std::vector<uint8_t>{0xAC, 0x20}));
    EXPECT_EQ(simhost::utf8_to_utf16("\xF0\x9F\x99\x82"), (std::vector<uint8_t>{0x3D, 0xD8, 0x42, 0xDE}));
}

} // namespace
