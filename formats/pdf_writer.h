// The plate as a PDF for the platemaker: one page holding the whole plate
// with a margin; process colors in DeviceCMYK, the registration color as
// the Separation "All" (printed on every plate), spot colors as Separations
// with their exact CMYK alternates, white as CMYK 0 0 0 0 (knocking out
// every plate), clipping groups as clipping paths and text as Helvetica.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "formats/out/color_management.h"
#include "formats/out/overprint.h"
#include "formats/pdf/pdfx.h"
#include "simhost/document/document.h"

namespace formats {

// How the plate's PDF is made.  The defaults make plain PDF with the plain
// color rule; the command asks for PDF/X-4 with the default profile.
struct PdfOptions {
    pdf::PdfxRequest pdfx;
    // RGB art converted through it; its profile is the output intent.
    std::shared_ptr<const ColorManagement> color;
    OverprintRule overprint;
    pdf::DocumentInfo info{"", "Tessarion", "Tessarion", 0};
    // Told why a plate asked for as PDF/X without insisting is written plain.
    std::function<void(const std::string&)> warn;
    // A label's copies as one form of its art and a reference to it for
    // each copy (formats/out/copy_instances.h); false writes each copy out.
    bool share_copies = true;
};

// Throws FormatError for a plate no PDF page holds (formats/pdf/pdf_page.h)
// and for one that cannot be the PDF/X the options insist on.
void write_pdf(simhost::Document& document, std::ostream& out, const PdfOptions& options = {});
// The same within a frame already measured (formats/out/plate_frame.h).
void write_pdf(simhost::Document& document, const HostRect& frame, std::ostream& out,
               const PdfOptions& options = {});
// Throws FormatError when the file cannot be written; a plate no page holds
// leaves the file untouched.
void write_pdf_file(simhost::Document& document, const std::filesystem::path& file, const PdfOptions& options = {});

} // namespace formats
