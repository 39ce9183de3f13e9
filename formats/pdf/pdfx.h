// What makes the plate's PDF a PDF/X file a platemaker's RIP takes as it
// is: PDF/X-4 (ISO 15930-7, PDF 1.6) or PDF/X-1a:2003 (ISO 15930-4, PDF
// 1.4, no transparency): the output intent with the press's CMYK profile
// embedded, the XMP metadata and Info the standards ask for, the trailer's
// ID and the page's TrimBox and BleedBox.  formats/README.md lists the
// clauses and the tests that check them.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "formats/pdf/pdf_file.h"

namespace formats {
class ColorManagement;
}

namespace formats::pdf {

enum class PdfxLevel { none, x4, x1a };

// "4" (or "x4"), "1a" (or "x1a"), "none"; false for any other name.
bool pdfx_level_named(const std::string& name, PdfxLevel& level);
// "PDF/X-4", "PDF/X-1a:2003", "" for none.
std::string pdfx_version_name(PdfxLevel level);

struct PdfxRequest {
    PdfxLevel level = PdfxLevel::none;
    // Asked for by name: a plate that cannot conform is refused, where
    // otherwise it would be written as plain PDF with a warning.
    bool insisted = false;
};

struct DocumentInfo {
    std::string title; // UTF-8
    std::string creator;
    std::string producer;
    std::time_t made = 0;
};

// What the page holds that the standards have a word on, known once the
// page is written.
struct PageFacts {
    bool transparency = false;
    double user_unit = 1;
    const ColorManagement* profile = nullptr; // the output intent's
    bool device_rgb = false; // an image left in DeviceRGB
};

// The header's version for the level asked for.
std::string header_version(PdfxLevel level);

// Why the page cannot be the level; empty when it can.
std::string nonconformance(PdfxLevel level, const PageFacts& facts);

// The level the file says it is.  A plate that cannot be the level asked
// for throws FormatError when the request insisted, else is told to warn
// and answers none.
PdfxLevel claimed_level(const PdfxRequest& request, const PageFacts& facts,
                        const std::function<void(const std::string&)>& warn);

// Written once the page is: the output intent and its profile (when
// facts.profile is given), the XMP metadata and the Info dictionary.  The
// answer holds the entries the catalog and the trailer carry.
struct Identification {
    std::string catalog_entries; // " /OutputIntents [...] /Metadata n 0 R"
    std::string trailer_entries; // " /Info n 0 R /ID [<...> <...>]"
};
Identification write_identification(PdfFile& file, PdfxLevel claimed, const PageFacts& facts,
                                    const DocumentInfo& info);

// " /TrimBox [...] /BleedBox [...]": both the plate frame, the whole page.
std::string page_boxes(double width, double height);

} // namespace formats::pdf
