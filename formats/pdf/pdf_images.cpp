/*
 * Writes a placed image into the PDF the first time it is asked for and answers from a table after
 * that. JPEG bytes go through untouched, while other images are split into color and alpha,
 * compressed and written as one or two streams. The names and object numbers gathered on the way
 * are what resources() lists, so it has to be called after the page's last use().
 */
#include "formats/pdf/pdf_images.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <libdeflate.h>

namespace formats::pdf {

namespace {

using simhost::PlacedImage;

std::string deflated(const std::vector<uint8_t>& data)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    if (!compressor) throw std::runtime_error("libdeflate cannot start");
    // Sized to the worst case so the data fits whatever it holds; the resize below then cuts off
    // the unused tail.
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
    if (size == 0) throw std::runtime_error("libdeflate failed");
    out.resize(size);
    return out;
}

const char* color_space(const PlacedImage& image)
{
    switch (image.colors) {
    case PlacedImage::Colors::gray: return "/DeviceGray";
    case PlacedImage::Colors::cmyk: return "/DeviceCMYK";
    case PlacedImage::Colors::rgb: break;
    }
    return "/DeviceRGB";
}

std::string image_entries(const PlacedImage& image, const char* colors)
{
    return "/Type /XObject /Subtype /Image /Width " + std::to_string(image.width) + " /Height " +
           std::to_string(image.height) + " /ColorSpace " + colors + " /BitsPerComponent 8";
}

// One channel or the color channels of every pixel.
std::vector<uint8_t> channels(const PlacedImage& image, int first, int count)
{
    // Samples are interleaved: with four to a pixel and three of them color, first 0 and count 3
    // gather the color, first 3 and count 1 the alpha.
    const int stride = image.samples_per_pixel();
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    std::vector<uint8_t> out;
    out.reserve(pixels * count);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < count; ++c) out.push_back(image.samples[p * stride + first + c]);
    return out;
}

} // namespace

const std::string& PdfImages::use(const PlacedImage& image)
{
    // The key is the image's address, so an image has to stay in place while this object is in
    // use. Adding a later image can move the names in written_, so a caller that keeps one copies
    // it.
    if (auto found = index_.find(&image); found != index_.end()) return written_[found->second].resource;
    const int object = file_.reserve();
    std::string entries = image_entries(image, color_space(image));
    if (image.encoding == PlacedImage::Encoding::jpeg) {
        // One pair for each CMYK component, turning a stored 0 into full ink and 255 into none.
        if (image.inverted_cmyk) entries += " /Decode [1 0 1 0 1 0 1 0]";
        file_.write_encoded_stream(object, entries + " /Filter /DCTDecode", image.bytes);
    } else {
        if (image.has_alpha) {
            const int mask = file_.reserve();
            file_.write_stream(mask, image_entries(image, "/DeviceGray"),
                               deflated(channels(image, image.color_samples(), 1)));
            entries += " /SMask " + std::to_string(mask) + " 0 R";
        }
        file_.write_stream(object, entries, deflated(channels(image, 0, image.color_samples())));
    }
    // Taken before the push, so the size is the new entry's own position: the first image gets
    // index 0 and the name /Im1.
    index_.emplace(&image, written_.size());
    written_.push_back({"/Im" + std::to_string(written_.size() + 1), object});
    return written_.back().resource;
}

std::string PdfImages::resources() const
{
    std::string out;
    for (const Written& written : written_) out += written.resource + " " + std::to_string(written.object) + " 0 R ";
    return out;
}

} // namespace formats::pdf
