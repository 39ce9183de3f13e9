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
    if (!aside_.empty() || pending_.size() < kChunk) return;
    write_chunk();
    objects_.push_back(file_.reserve());
}

void ChunkedContent::write_chunk()
{
    file_.write_stream(objects_.back(), "", compressed(pending_));
    pending_.clear();
}

std::string ChunkedContent::compressed(const std::string& text)
{
    std::string out(libdeflate_zlib_compress_bound(compressor_, text.size()), '\0');
    const std::size_t size = libdeflate_zlib_compress(compressor_, text.data(), text.size(), out.data(), out.size());
    if (size == 0) throw std::runtime_error("libdeflate failed");
    out.resize(size);
    return out;
}

void ChunkedContent::set_aside()
{
    aside_.push_back(std::move(pending_));
    pending_.clear();
}

std::string ChunkedContent::take_aside()
{
    std::string text = std::move(pending_);
    pending_ = std::move(aside_.back());
    aside_.pop_back();
    return text;
}

const std::vector<int>& ChunkedContent::finish()
{
    write_chunk();
    return objects_;
}

} // namespace formats::pdf
