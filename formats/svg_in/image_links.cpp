/*
 * Turns an href into a decoded picture, the text of an SVG image or a warning. open() answers from
 * its cache and calls read() on a miss; read() hands data: URLs to data_url() and resolves other
 * links to a file that must lie under boundary_. Both routes end in decoded(), which tells SVG
 * from other images by the bytes, not by file name or media type. The object made for a nested SVG
 * image starts links from its own folder_ but keeps the outer boundary_.
 */
#include "formats/svg_in/image_links.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

#include "formats/image/image_decoding.h"

namespace formats::svg {

namespace fs = std::filesystem;

namespace {

bool starts_with_text(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Base64 as data: URLs carry it; white space is skipped, as SVG files wrap
// long URLs.  Nothing for a character outside the alphabet.
std::optional<std::string> base64_decoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        else if (c >= '0' && c <= '9') value = c - '0' + 52;
        else if (c == '+' || c == '-') value = 62;
        else if (c == '/' || c == '_') value = 63;
        else if (c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        else return std::nullopt;
        // Older bits fall off the top of the unsigned value; only the lowest count bits still
        // matter. For "TW" the values 19 and 22 make 12 bits, whose upper 8 are 77, 'M', and 4
        // stay for the next character.
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xff);
        }
    }
    // Fewer than 8 bits may be left over here; they are the filling of the last group and are
    // dropped.
    return out;
}

// %xx in a file URL or a path.
std::string percent_decoded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits are checked first, so std::stoi cannot throw; a % without two hex digits
        // after it is kept as plain text.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

using Opened = ImageLinks::Opened;

// An SVG file by its first bytes: a byte order mark, white space, then
// markup that names an svg element early on.
bool looks_like_svg(const std::string& bytes)
{
    std::size_t at = bytes.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    // The tag must lie within 4096 bytes of the first '<'; otherwise the bytes go to the image
    // decoder.
    return at < bytes.size() && bytes[at] == '<' && bytes.substr(at, 4096).find("<svg") != std::string::npos;
}

Opened decoded(std::string bytes, const std::string& what, std::optional<fs::path> folder = std::nullopt)
{
    if (looks_like_svg(bytes)) return ImageLinks::SvgImage{std::move(bytes), what, std::move(folder)};

    // An ImageError becomes the warning text, so one bad picture does not stop the reading.
    try {
        return std::shared_ptr<const simhost::PlacedImage>(decode_image(std::move(bytes)));
    } catch (const ImageError& e) {
        return what + ": " + e.what() + "; the image prints nothing";
    }
}

Opened data_url(const std::string& href)
{
    const std::size_t comma = href.find(',');
    if (comma == std::string::npos) return std::string("a data: URL without data; the image prints nothing");
    // read() has matched the five characters of "data:", so the comma is at 5 or later.
    // "data:image/png;base64,..." gives "image/png;base64".
    const std::string head = lower(href.substr(5, comma - 5));
    // Without base64 the data is the text itself, %-escaped: SVG images.
    if (head.size() < 7 || head.compare(head.size() - 7, 7, ";base64") != 0)
        return decoded(percent_decoded(href.substr(comma + 1)), "the data: URL");
    const auto bytes = base64_decoded(std::string_view(href).substr(comma + 1));
    if (!bytes) return std::string("a data: URL whose base64 cannot be read; the image prints nothing");
    // No folder is passed on, so an SVG image from a data: URL has none to start its own file
    // links from.
    return decoded(*bytes, "the data: URL");
}

} // namespace

ImageLinks::ImageLinks(std::optional<fs::path> folder) : folder_(std::move(folder))
{
    std::error_code error;
    if (folder_) {
        // Resolved here because read() compares resolved paths; an unresolved link in the folder's
        // own path would make every file seem outside. On an error the folder stays as given.
        const fs::path real = fs::weakly_canonical(fs::absolute(*folder_, error), error);
        if (!error) folder_ = real;
    }
    // Set only after folder_ is resolved, so both start out the same.
    boundary_ = folder_;
}

// The boundary is copied and never widened by the nested folder; the cache starts empty.
ImageLinks::ImageLinks(const ImageLinks& outer, std::optional<fs::path> folder)
    : boundary_(outer.boundary_), folder_(std::move(folder)), depth_(outer.depth_ + 1)
{
}

const ImageLinks::Opened& ImageLinks::open(const std::string& href)
{
    if (auto found = opened_.find(href); found != opened_.end()) return found->second;
    // Warnings are cached too, so a failed href is not tried again. The reference stays good as
    // the map grows, since unordered_map does not move its elements.
    return opened_.emplace(href, read(href)).first->second;
}

ImageLinks::Opened ImageLinks::read(const std::string& href) const
{
    if (href.empty()) return std::string("no href; the image prints nothing");
    if (starts_with_text(lower(href.substr(0, 5)), "data:")) return data_url(href);

    std::string path = href;
    if (starts_with_text(lower(path), "file://")) path = path.substr(7);
    else if (href.find("://") != std::string::npos)
        return "\"" + href + "\" is not fetched: only files beside the label are read; the image prints nothing";
    // The query and fragment are cut before decoding, so an escaped # stays in the name:
    // "a%23b.png#x" becomes "a#b.png".
    path = percent_decoded(path.substr(0, path.find_first_of("?#")));
    const std::string named = "\"" + href + "\"";
    if (!folder_ || !boundary_)
        return named + " is not read: the label came from no folder; the image prints nothing";

    std::error_code error;
    const fs::path wanted = fs::path(path).is_absolute() ? fs::path(path) : *folder_ / path;
    // Resolves ".." and links on the disk before the boundary test, which then judges where the
    // path really leads.
    const fs::path real = fs::weakly_canonical(wanted, error);
    if (error || !fs::exists(real, error)) return named + " is missing; the image prints nothing";
    // Compares whole path components: with the boundary /a/b, /a/b/c.png matches but /a/bc/d.png
    // does not, as it would by text prefix.
    const auto [inside, _] = std::mismatch(boundary_->begin(), boundary_->end(), real.begin(), real.end());
    if (inside != boundary_->end())
        return named + " is outside the label's folder and is not read; the image prints nothing";
    if (!fs::is_regular_file(real, error)) return named + " is not a file; the image prints nothing";
    // The size is tested before any byte is read into memory.
    const auto size = fs::file_size(real, error);
    if (error || size > kMaxImageFileBytes)
        return named + " is larger than an image the plate takes; the image prints nothing";
    std::ifstream in(real, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) return named + " cannot be read; the image prints nothing";
    return decoded(std::move(bytes), named, real.parent_path());
}

} // namespace formats::svg
