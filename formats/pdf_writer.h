// The plate as a PDF for the platemaker: one page holding the whole plate
// with a margin; process colors in DeviceCMYK, the registration color as
// the Separation "All" (printed on every plate), spot colors as Separations
// with their exact CMYK alternates, white as CMYK 0 0 0 0 (knocking out
// every plate), clipping groups as clipping paths and text as Helvetica.
#pragma once

#include <filesystem>
#include <ostream>

#include "simhost/document/document.h"

namespace formats {

// Throws FormatError for a plate no PDF page holds (formats/pdf/pdf_page.h).
void write_pdf(simhost::Document& document, std::ostream& out);
// The same within a frame already measured (formats/out/plate_frame.h).
void write_pdf(simhost::Document& document, const HostRect& frame, std::ostream& out);
// Throws FormatError when the file cannot be written; a plate no page holds
// leaves the file untouched.
void write_pdf_file(simhost::Document& document, const std::filesystem::path& file);

} // namespace formats
