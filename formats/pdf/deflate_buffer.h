// Text compressed with zlib as it is appended, so that a plate's content
// stream is held in memory only in its compressed form.
#pragma once

#include <memory>
#include <string>

namespace formats::pdf {

class DeflateBuffer {
public:
    DeflateBuffer();
    ~DeflateBuffer();
    DeflateBuffer(const DeflateBuffer&) = delete;
    DeflateBuffer& operator=(const DeflateBuffer&) = delete;

    // The text to append to; compressed in chunks as it grows.
    std::string& text() { return pending_; }
    void flush_if_large();
    // Everything compressed; the buffer is spent afterwards.
    std::string finish();

private:
    void deflate_pending(bool last);

    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::string pending_;
    std::string compressed_;
};

} // namespace formats::pdf
