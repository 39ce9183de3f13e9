/*
 * Feeds appended text through one zlib stream in large pieces and keeps the output. The zlib state
 * carries over between pieces, so they form a single stream, complete only after finish() has
 * passed the last piece with Z_FINISH.
 */
#include "formats/pdf/deflate_buffer.h"

#include <zlib.h>

#include <stdexcept>

namespace formats::pdf {

struct DeflateBuffer::Stream {
    z_stream z{};
};

DeflateBuffer::DeflateBuffer() : stream_(std::make_unique<Stream>())
{
    // The fastest level: a plate of millions of paths spends its time here
    // otherwise, for a file only a little smaller.
    if (deflateInit(&stream_->z, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("zlib cannot start");
}

DeflateBuffer::~DeflateBuffer() { deflateEnd(&stream_->z); }

void DeflateBuffer::flush_if_large()
{
    if (pending_.size() >= (1u << 20)) deflate_pending(false);
}

void DeflateBuffer::deflate_pending(bool last)
{
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(pending_.data());
    z.avail_in = static_cast<uInt>(pending_.size());
    char chunk[1 << 16];
    int status = Z_OK;
    // A full output chunk may mean that more is waiting, so the loop runs until zlib leaves room;
    // the last piece goes on until Z_STREAM_END.
    do {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) throw std::runtime_error("zlib failed");
        compressed_.append(chunk, sizeof chunk - z.avail_out);
    } while (z.avail_out == 0 || (last && status != Z_STREAM_END));
    pending_.clear();
}

std::string DeflateBuffer::finish()
{
    deflate_pending(true);
    return std::move(compressed_);
}

} // namespace formats::pdf
