// Compressed SVG (.svgz), as Inkscape saves it, reads as the SVG inside;
// damaged data, trailing bytes and a file that swells past the budget are
// refused by name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <libdeflate.h>

#include "formats/format_error.h"
#include "raster_files.h"
#include "svg_fixture.h"

namespace {

// Packs a small label with gzip, writes it to a scratch folder and reads it back through
// read_svg_file. Intact files must give the same art as the plain SVG, and spoilt ones must throw
// a FormatError that names both the problem and the file.
std::string gzip(const std::string& text)
{
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // The buffer starts at the worst-case size, because libdeflate returns 0 when the output does
    // not fit. It is then cut to the bytes really written.
    std::string out(libdeflate_gzip_compress_bound(compressor, text.size()), '\0');
    out.resize(libdeflate_gzip_compress(compressor, text.data(), text.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

std::filesystem::path write(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
}

// Two objects, so that first_child and last_child are different art and a lost second half would
// show.
const std::string kLabel = formats_test::svg(R"svg(<rect id="die" x="10" y="10" width="50" height="30" fill="none" stroke="black"/>
<circle cx="30" cy="25" r="8" fill="red"/>)svg");

} // namespace

TEST(CompressedFileTest, AnSvgzReadsAsTheSvgInside)
{
    const auto folder = formats_test::scratch_folder("svgz");
    const auto plain = formats::read_svg_file(write(folder, "label.svg", kLabel));
    // Neither half is a complete SVG, so a reader that stopped after the first member could not
    // get the whole label.
    const std::size_t half = kLabel.size() / 2;
    // One gzip member, and two (gzip's concatenated files).
    for (const std::string& bytes : {gzip(kLabel), gzip(kLabel.substr(0, half)) + gzip(kLabel.substr(half))}) {
        const auto read = formats::read_svg_file(write(folder, "label.svgz", bytes));
        ASSERT_EQ(read.named.size(), plain.named.size());
        const auto& art = *read.document->layers().front()->root;
        const auto& want = *plain.document->layers().front()->root;
        ASSERT_TRUE(art.first_child && art.last_child);
        EXPECT_EQ(formats_test::bounds(*art.first_child).left, formats_test::bounds(*want.first_child).left);
        EXPECT_EQ(formats_test::bounds(*art.last_child).top, formats_test::bounds(*want.last_child).top);
    }
}

TEST(CompressedFileTest, DamagedOrSwellingFilesAreRefused)
{
    const auto folder = formats_test::scratch_folder("svgz-bad");
    const std::string packed = gzip(kLabel);
    // 3 << 20 is 3,145,728 spaces, which pack into a few kilobytes: the file itself is well under
    // the budget and only its contents exceed it.
    const std::string swelling = gzip(formats_test::svg("<!--" + std::string(3 << 20, ' ') + "-->"));
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    // A gzip file ends in an 8-byte trailer, so cutting 9 bytes also takes one byte of the
    // compressed data. The flipped case keeps the 10-byte header and the total length, and
    // overwrites bytes 12 to 19.
    const Case cases[] = {
        {"cut.svgz", packed.substr(0, packed.size() - 9), "a compressed file (.svgz) that is damaged or cut short"},
        {"flipped.svgz", packed.substr(0, 12) + std::string(8, 'x') + packed.substr(20),
         "a compressed file (.svgz) that is damaged or cut short"},
        {"tail.svgz", packed + "trailing", "a compressed file with something after its end"},
        {"swells.svgz", swelling, "the compressed file uncompresses to more than 1 MB"},
    };
    formats::SvgReadOptions options;
    // 1 << 20 is 1,048,576 bytes, the 1 MB of the last message. The label is far smaller, so the
    // other rows fail for their own reasons.
    options.memory_budget = 1 << 20;
    for (const auto& c : cases) {
        try {
            formats::read_svg_file(write(folder, c.name, c.bytes), options);
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.name << " was read";
        } catch (const formats::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}
