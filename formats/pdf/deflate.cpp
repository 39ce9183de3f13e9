/*
 * Compresses one block in a single call: a buffer of the worst-case size is allocated, filled and
 * then cut to the size used.
 */
#include "formats/pdf/deflate.h"

#include <libdeflate.h>

#include <memory>
#include <stdexcept>

namespace formats::pdf {

std::string deflate(std::string_view data)
{
    // The deleter frees the compressor on every path, the throws included.
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
    if (!compressor) throw std::runtime_error("libdeflate cannot start");
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
    if (size == 0) throw std::runtime_error("libdeflate failed");
    out.resize(size);
    return out;
}

} // namespace formats::pdf
