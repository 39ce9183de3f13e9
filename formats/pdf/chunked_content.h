// A page's content written as it is made.  The text is gathered up to a
// chunk, then compressed on its own (libdeflate at its fastest level; no
// chunk depends on another) and written to the file as a stream object at
// once, so a plate of any size holds one chunk in memory.  The page lists
// the chunks as its /Contents, which a reader takes as one stream.
#pragma once

#include <string>
#include <vector>

#include "formats/pdf/pdf_file.h"

struct libdeflate_compressor;

namespace formats::pdf {

class ChunkedContent {
public:
    // first: the object number reserved for the first chunk.
    ChunkedContent(PdfFile& file, int first);
    ~ChunkedContent();
    ChunkedContent(const ChunkedContent&) = delete;
    ChunkedContent& operator=(const ChunkedContent&) = delete;

    // The text to append to.
    std::string& text() { return pending_; }
    // Writes the chunk once it is full; called where an operator ends, as
    // a chunk must end between tokens.
    void flush_if_large();
    // Writes the last chunk; answers every chunk's object number, in order.
    const std::vector<int>& finish();

private:
    void write_chunk();

    PdfFile& file_;
    libdeflate_compressor* compressor_;
    std::string pending_;
    std::string compressed_;
    std::vector<int> objects_;
};

} // namespace formats::pdf
