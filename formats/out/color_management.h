// The plate's color managed through Little CMS: RGB art into the press's
// CMYK through its output profile (the ICC profile the PDF's output intent
// embeds), and the press's CMYK back to sRGB for the preview, so the
// preview shows what the press prints.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "host/types.h"

namespace formats {

// The ICC rendering intents, in the profile format's numbering.
enum class RenderingIntent { perceptual = 0, relative_colorimetric = 1, saturation = 2, absolute_colorimetric = 3 };

// "perceptual", "relative", "saturation", "absolute"; none for any other name.
bool rendering_intent_named(const std::string& name, RenderingIntent& intent);
std::string rendering_intent_name(RenderingIntent intent);
// The name PDF gives the intent: /Perceptual, /RelativeColorimetric, ...
std::string rendering_intent_pdf_name(RenderingIntent intent);

// Ghostscript's CMYK output profile (Debian package libgs-common).
inline constexpr const char* kDefaultOutputProfile = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

class ColorManagement {
public:
    // Throws FormatError when the file cannot be read, is no ICC profile,
    // or is not a CMYK output (printer) profile.
    static std::shared_ptr<const ColorManagement> load(const std::filesystem::path& profile, RenderingIntent intent);
    ~ColorManagement();
    ColorManagement(const ColorManagement&) = delete;
    ColorManagement& operator=(const ColorManagement&) = delete;

    // sRGB (components 0..1) into the press's CMYK with the intent.
    HostFourComponents cmyk_of_rgb(double r, double g, double b) const;
    // The press's CMYK as sRGB on screen (relative colorimetric: the paper
    // is the screen's white).
    std::array<double, 3> rgb_of_cmyk(const HostFourComponents& cmyk) const;

    // 8-bit sRGB samples (r g b, count pixels) into 8-bit CMYK (c m y k, 255
    // full ink) with the intent: the pixels of an RGB image.
    void cmyk_pixels_of_rgb(const uint8_t* rgb, uint8_t* cmyk, std::size_t count) const;

    const std::string& profile_bytes() const { return bytes_; }
    const std::string& description() const { return description_; }
    const std::filesystem::path& file() const { return file_; }
    RenderingIntent intent() const { return intent_; }
    // The profile's format version, as major.minor (2.1, 4.2, ...).
    double profile_version() const { return version_; }

private:
    ColorManagement() = default;

    std::filesystem::path file_;
    std::string bytes_;
    std::string description_;
    RenderingIntent intent_ = RenderingIntent::relative_colorimetric;
    double version_ = 0;
    void* to_cmyk_ = nullptr; // cmsHTRANSFORM
    void* to_rgb_ = nullptr;
    void* pixels_to_cmyk_ = nullptr;
    // A plate repeats its few colors many times: each is converted once.
    mutable std::map<std::array<float, 3>, HostFourComponents> cmyk_cache_;
    mutable std::map<std::array<float, 4>, std::array<double, 3>> rgb_cache_;
};

} // namespace formats
