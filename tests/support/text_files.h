// Files the tests write and read byte for byte, in a folder of their own.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with the
// object.
struct TempFolder {
    std::filesystem::path path;
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

// The file's bytes as they are (binary mode: CR LF stays CR LF).
std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& text);

// The text with every line end (CR LF, CR or LF) replaced by end; with
// text_line_end(), the bytes a text-mode write of the text gives.
std::string with_line_ends(const std::string& text, const std::string& end);

} // namespace testing_support
