// The metrics of the one font the host sets text in.
//
// Text is set in Helvetica: the exports write it as the non-embedded base
// font "Helvetica" in WinAnsiEncoding, so the host measures with the metrics
// a viewer uses for it.  They are read from a Helvetica-compatible AFM file
// (URW's NimbusSans-Regular, Debian package fonts-urw-base35), or from the
// file named by the environment variable TESSARION_FONT_METRICS.  There is
// no built-in fallback: without the file, measuring text throws
// FontMetricsError, and the host's text operations answer an error.
#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace simhost {

struct FontMetricsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FontMetrics {
    std::string font_name;    // the name the exports write: "Helvetica"
    std::string metrics_name; // the FontName of the metrics file
    // Per 1000 units of the em, v upward: the top of the lowercase ascenders
    // and the bottom of the descenders (negative).
    double ascent = 0;
    double descent = 0;
    // The advance width of each byte as WinAnsiEncoding maps it, per 1000
    // units of the em; 0 for control characters and unmapped codes.
    std::array<double, 256> widths{};

    // The advance of the characters set at the size, in points.  No kerning:
    // a viewer showing a string of the base font applies none either.
    double advance(std::string_view characters, double size) const;
};

// The AFM file the host reads when TESSARION_FONT_METRICS is not set.
inline constexpr const char* kDefaultFontMetricsFile = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.afm";

// Reads an AFM file; throws FontMetricsError naming the file and the fault.
FontMetrics read_font_metrics(const std::filesystem::path& file);

// The text font, read on first use and kept; throws FontMetricsError (and
// says so on standard error) while the file cannot be read.
const FontMetrics& text_font();

} // namespace simhost
