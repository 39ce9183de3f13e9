// The page a plate is written on, chosen once for the whole plate.  PDF
// readers take pages of at most 14,400 units a side and numbers of at most
// 32,767 (the implementation limits of PDF 1.x): a plate wider or taller
// than 200 in is drawn at a power of two smaller on a page whose /UserUnit
// (PDF 1.6) makes each unit that many points, so it prints at its size; a
// plate whose art reaches past 32,767 pt from the document's origin cannot
// be written at all.
#pragma once

#include "host/types.h"
#include "simhost/document/document.h"

namespace formats::pdf {

inline constexpr double kMaxPageUnits = 14'400;
inline constexpr double kMaxNumber = 32'767;

struct PdfPage {
    HostRect frame{};     // the plate's area in document points
    double user_unit = 1; // points per unit of the page: 1, 2, 4 or 8

    double width() const { return (frame.right - frame.left) / user_unit; }
    double height() const { return (frame.top - frame.bottom) / user_unit; }
};

// The page of the plate within its frame (formats/out/plate_frame.h).
// Throws FormatError, saying how far the plate reaches, when no page holds it.
PdfPage pdf_page(simhost::Document& document, const HostRect& frame);

} // namespace formats::pdf
