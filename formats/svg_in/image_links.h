// What an image element's href shows: a data: URL of a PNG, a JPEG or an
// SVG file, or such a file beside the label.  A link is followed only to a
// file inside the label's folder (after links on the disk are resolved),
// only read as an image, and only up to kMaxImageFileBytes; anything else
// is a warning and the image prints nothing.  An SVG image's own links
// resolve beside it, and still only inside the label's folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "simhost/document/placed_image.h"

namespace formats::svg {

inline constexpr std::size_t kMaxImageFileBytes = std::size_t{256} << 20;

class ImageLinks {
public:
    // folder: where linked files may be read from; none for a label that
    // came from no file, whose links are not followed.
    explicit ImageLinks(std::optional<std::filesystem::path> folder);
    // The links of an SVG image in folder (inside the same boundary), one
    // level deeper.
    ImageLinks(const ImageLinks& outer, std::optional<std::filesystem::path> folder);

    // An SVG file as an image shows: its text, its name, and the folder its
    // own links are read from (none for a data: URL).
    struct SvgImage {
        std::string text;
        std::string name;
        std::optional<std::filesystem::path> folder;
    };
    using Opened = std::variant<std::shared_ptr<const simhost::PlacedImage>, SvgImage, std::string>;

    // How many SVG images lead here.
    int depth() const { return depth_; }

    // The image, or why there is none ("… is outside the label's folder").
    // An href opened again answers the same image: a picture used many
    // times is read and held once.
    const Opened& open(const std::string& href);

private:
    Opened read(const std::string& href) const;

    std::optional<std::filesystem::path> boundary_; // nothing outside is read
    std::optional<std::filesystem::path> folder_;   // where relative links start
    int depth_ = 0;
    std::unordered_map<std::string, Opened> opened_;
};

} // namespace formats::svg
