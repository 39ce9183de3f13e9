/*
 * Gives tests a scratch folder that lives as long as its object, and reads and writes whole files
 * in binary mode so no line end is translated. A separate helper rewrites line ends in memory, for
 * comparing such bytes with expected text.
 */
#include "tests/support/text_files.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

namespace testing_support {

TempFolder::TempFolder()
{
    // Unique among the test programs running side by side.
    static std::atomic<int> count{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    path = std::filesystem::temp_directory_path() /
           ("tessarion-test-" + std::to_string(now) + "-" + std::to_string(count++));
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string with_line_ends(const std::string& text, const std::string& end)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // So "a\r\nb\rc" gets one end after a and one after b.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue; // the LF ends it
        if (text[i] == '\n' || text[i] == '\r')
            out += end;
        else
            out += text[i];
    }
    return out;
}

} // namespace testing_support
