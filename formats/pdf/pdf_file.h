// A PDF file written front to back: numbered objects, streams compressed
// with Flate, the cross-reference table and the trailer.  Just what a plate
// of one page needs.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace formats::pdf {

class PdfFile {
public:
    explicit PdfFile(std::ostream& out);

    // A number for an object to be written later.
    int reserve();
    // Writes "n 0 obj <body> endobj".
    void write_object(int number, const std::string& body);
    // Writes a stream object with its dictionary entries (without Length
    // and Filter) and data already compressed with Flate.
    void write_stream(int number, const std::string& dictionary_entries, std::string_view deflated);
    // Writes a stream object whose entries name its own filter (a JPEG's
    // DCTDecode), with its data as it is.
    void write_encoded_stream(int number, const std::string& dictionary_entries, std::string_view data);
    // The cross-reference table and the trailer naming the catalog.
    void finish(int catalog);

private:
    void put(std::string_view text);
    void start_object(int number);

    std::ostream& out_;
    std::uint64_t offset_ = 0;
    std::vector<std::uint64_t> offsets_; // by object number - 1; 0: not written
};

} // namespace formats::pdf
