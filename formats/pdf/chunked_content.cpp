/*
 * Collects page content in pending_ and turns each full chunk into a zlib stream object of its
 * own. The last number in objects_ belongs to the chunk still being filled, so writing one
 * reserves the next. finish() must be called once, after the last append; it writes even an empty
 * chunk, which uses up that number.
 */
#include "formats/pdf/chunked_content.h"

#include <libdeflate.h>

#include <stdexcept>

namespace formats::pdf {

namespace {

constexpr std::size_t kChunk = 1u << 20;

} // namespace

ChunkedContent::ChunkedContent(PdfFile& file, int first)
    : file_(file), compressor_(libdeflate_alloc_compressor(1)), objects_{first}
{
    if (!compressor_) throw std::runtime_error("libdeflate cannot start");
    pending_.reserve(kChunk + kChunk / 8);
}

ChunkedContent::~ChunkedContent() { libdeflate_free_compressor(compressor_); }

void ChunkedContent::flush_if_large()
{
    if (pending_.size() < kChunk) return;
    write_chunk();
    objects_.push_back(file_.reserve());
}

void ChunkedContent::write_chunk()
{
    // The bound covers the worst case, so a size of 0 means failure.
    compressed_.resize(libdeflate_zlib_compress_bound(compressor_, pending_.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor_, pending_.data(), pending_.size(), compressed_.data(),
                                                      compressed_.size());
    if (size == 0) throw std::runtime_error("libdeflate failed");
    file_.write_stream(objects_.back(), "", std::string_view(compressed_.data(), size));
    pending_.clear();
}

const std::vector<int>& ChunkedContent::finish()
{
    write_chunk();
    return objects_;
}

} // namespace formats::pdf
