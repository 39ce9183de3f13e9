// A plate whose art lies past the range of the reals has no size in pixels:
// the preview refuses it with a message instead of making one up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "formats/format_error.h"
#include "formats/png_writer.h"
#include "simhost/fixtures.h"

TEST(PngPreviewSize, APlateBeyondTheRangeOfNumbersIsRefused)
{
    simhost::Document document;
    // Each edge a real, the width between them past the largest one.
    simhost::fixtures::add_rect(document, {-3e38f, 10, 3e38f, 0});
    const auto file = std::filesystem::temp_directory_path() / ("tessarion-" + std::to_string(getpid()) + "-huge.png");
    try {
        formats::write_png_file(document, file);
        ADD_FAILURE() << "a picture was made";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("beyond the range of numbers"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}
