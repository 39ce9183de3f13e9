// What the prepress tests ask of the tools no one here wrote: a file's
// bytes, a command's output, qpdf's JSON of a PDF's objects, Ghostscript's
// separations of a PDF and the ink coverage they show.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "raster_files.h"

namespace formats_test {

std::string slurp(const std::filesystem::path& file);
// Writes the text into the file; answers the file.
std::filesystem::path write_text(const std::filesystem::path& file, const std::string& text);
// An image of tests/formats/images as an SVG image element's data: URL.
std::string image_data_url(const std::string& file);
// The command's standard output; empty when it fails.
std::string output_of(const std::string& command);

// qpdf --json's objects by reference ("1 0 R" -> the object's "value", or
// for a stream its "stream" with "dict"), and the trailer as "trailer".
nlohmann::json qpdf_objects(const std::filesystem::path& pdf);
// The object a reference ("5 0 R") names.
const nlohmann::json& deref(const nlohmann::json& objects, const nlohmann::json& reference);

// Ghostscript's tiffsep plates of a one-page PDF at dpi, written as
// folder/p(INK).tif; false when Ghostscript fails.  With a downscale, the
// plates are rendered that many times finer and each pixel is the mean of
// its block (tiffsep's DownScaleFactor).
bool tiffsep(const std::filesystem::path& pdf, const std::filesystem::path& folder, int dpi, int downscale = 1);
Gray tiffsep_plate(const std::filesystem::path& folder, const std::string& ink);

// The share of the picture's area the ink covers, in percent at full ink
// (255 no ink, 0 full).
double coverage(const Gray& plate);

// tiffsep inks every pixel a shape touches, so its coverage runs over the
// true area by an amount that halves as the resolution doubles: the area
// itself is 2 c(2r) - c(r) (Richardson's extrapolation), in percent of the
// page's own area (pdfinfo's), with r four times dpi (plates rendered at 4
// and 8 times dpi, downscaled to dpi).
// By ink; empty when Ghostscript fails, -1 for an ink it made no plate of.
std::map<std::string, double> tiffsep_true_coverage(const std::filesystem::path& pdf,
                                                    const std::filesystem::path& folder,
                                                    const std::vector<std::string>& inks, int dpi);

} // namespace formats_test
