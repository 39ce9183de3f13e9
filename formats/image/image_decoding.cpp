/*
 * Turns the bytes of a PNG or JPEG file into a placed image that keeps those bytes beside the
 * decoded samples. decode_image picks the decoder from the leading signature, and the decoder
 * reads the stored bytes, checks the size before it allocates the samples, then fills in
 * dimensions, color layout and pixels. JPEG data is run through libjpeg twice, once for the header
 * and once for the rows, so that the buffer can be sized between the two. Failures on either path
 * reach the caller as ImageError.
 */
#include "formats/image/image_decoding.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace formats {

namespace {

using simhost::PlacedImage;

bool starts_with(const std::string& bytes, const char* magic, std::size_t size)
{
    // The length is tested first, so memcmp does not read past the end of a short or empty file.
    return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
}

void check_size(std::size_t width, std::size_t height)
{
    if (width == 0 || height == 0) throw ImageError("the image has no pixels");
    // Dividing the limit avoids a product that could overflow. The limit is 268435456 pixels: at
    // height 20000 the quotient is 13421, so a width of 20000 is refused, while 30000 × 8000
    // passes because 30000 is below 33554.
    if (width > kMaxImagePixels / height)
        throw ImageError("the image has " + std::to_string(width) + " × " + std::to_string(height) +
                         " pixels, more than the plate takes");
}

// libpng's simplified reading, into 8-bit gray or RGB with alpha only when
// the file has some.
void decode_png(PlacedImage& image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, image.bytes.data(), image.bytes.size()))
        throw ImageError(std::string("the PNG data is damaged: ") + png.message);
    // After the header is read, format describes what the file holds. Both flags must be taken
    // here, before the assignment below replaces it with the layout wanted for the output, which
    // also expands palette images to plain gray or RGB.
    const bool color = png.format & PNG_FORMAT_FLAG_COLOR;
    image.has_alpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    image.colors = color ? PlacedImage::Colors::rgb : PlacedImage::Colors::gray;
    png.format = (color ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY) | (image.has_alpha ? PNG_FORMAT_FLAG_ALPHA : 0);
    try {
        // libpng holds its reading state from the first call until the finishing one, so a refusal
        // between the two has to free it before the error goes on.
        check_size(png.width, png.height);
    } catch (...) {
        png_image_free(&png);
        throw;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // PNG_IMAGE_SIZE works from the format and dimensions in png, so the output format must be set
    // by now. A 10 × 10 RGB image with alpha takes 400 bytes.
    image.samples.resize(PNG_IMAGE_SIZE(png));
    // The null background suits a format that keeps the file's alpha, and a row stride of 0 means
    // rows packed without padding.
    if (!png_image_finish_read(&png, nullptr, image.samples.data(), 0, nullptr))
        throw ImageError(std::string("the PNG data is damaged: ") + png.message);
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, and
// jpeg_failed casts that pointer to the whole record.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg expects its error_exit handler not to return. This one formats the message while info is
// still intact, then jumps back into run_jpeg.
void jpeg_failed(j_common_ptr info)
{
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->back, 1);
}

// Replaces libjpeg's printing of warnings and traces. Data that libjpeg can recover from with a
// warning therefore still decodes; only errors end the run.
void jpeg_silent(j_common_ptr, int) {}

// What libjpeg answers, kept in plain records: nothing with a destructor
// lives between setjmp and a longjmp.
struct JpegResult {
    int width = 0, height = 0, components = 0;
    J_COLOR_SPACE colors = JCS_UNKNOWN;
    bool adobe = false;
};

// Reads the header (rows null) or the whole image into rows, which then
// holds width × height × components bytes.  False, with the message, when
// libjpeg refused the data.
bool run_jpeg(const std::string& bytes, JpegResult& result, std::vector<uint8_t>* rows, std::string& message)
{
    jpeg_decompress_struct info;
    JpegFailure failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpeg_failed;
    failure.manager.emit_message = jpeg_silent;
    failure.message[0] = '\0';
    // Reached a second time, with a nonzero value, when jpeg_failed jumps back. The message is
    // copied out here because failure ends with this call.
    if (setjmp(failure.back)) {
        jpeg_destroy_decompress(&info);
        message = failure.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    result.adobe = info.saw_Adobe_marker;
    // The output space is chosen between reading the header and starting decompression, which is
    // when libjpeg accepts the choice. YCCK goes to CMYK, the conversion libjpeg offers for it,
    // and the default brings YCbCr to RGB.
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE: info.out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK: info.out_color_space = JCS_CMYK; break;
    default: info.out_color_space = JCS_RGB; break;
    }
    result.colors = info.out_color_space;
    result.width = static_cast<int>(info.image_width);
    result.height = static_cast<int>(info.image_height);
    if (rows) {
        jpeg_start_decompress(&info);
        result.components = info.output_components;
        const std::size_t stride = static_cast<std::size_t>(info.output_width) * info.output_components;
        while (info.output_scanline < info.output_height) {
            // output_scanline is the count of rows already delivered, so it also gives the next
            // row's offset. At width 100 with 3 components the stride is 300 and row 2 starts at
            // byte 600.
            JSAMPROW row = rows->data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

void decode_jpeg(PlacedImage& image)
{
    JpegResult header;
    std::string message;
    if (!run_jpeg(image.bytes, header, nullptr, message)) throw ImageError("the JPEG data is damaged: " + message);
    check_size(header.width, header.height);
    // The header run leaves components at 0, so the count is derived from the output color space
    // that run_jpeg settles on in both runs.
    const int components = header.colors == JCS_GRAYSCALE ? 1 : header.colors == JCS_CMYK ? 4 : 3;
    std::vector<uint8_t> rows(static_cast<std::size_t>(header.width) * header.height * components);
    JpegResult decoded;
    if (!run_jpeg(image.bytes, decoded, &rows, message)) throw ImageError("the JPEG data is damaged: " + message);
    if (decoded.components != components) throw ImageError("the JPEG data is damaged: its colors changed");
    image.width = header.width;
    image.height = header.height;
    image.colors = components == 1   ? PlacedImage::Colors::gray
                   : components == 4 ? PlacedImage::Colors::cmyk
                                     : PlacedImage::Colors::rgb;
    // Only records that the CMYK data carries an Adobe marker; the samples stay as libjpeg
    // delivered them.
    image.inverted_cmyk = components == 4 && header.adobe;
    image.samples = std::move(rows);
}

} // namespace

std::shared_ptr<PlacedImage> decode_image(std::string bytes)
{
    auto image = std::make_shared<PlacedImage>();
    image->bytes = std::move(bytes);
    if (starts_with(image->bytes, "\x89PNG\r\n\x1a\n", 8)) {
        image->encoding = PlacedImage::Encoding::png;
        decode_png(*image);
    } else if (starts_with(image->bytes, "\xff\xd8\xff", 3)) {
        image->encoding = PlacedImage::Encoding::jpeg;
        decode_jpeg(*image);
    } else {
        throw ImageError("not a PNG or JPEG image");
    }
    return image;
}

} // namespace formats
