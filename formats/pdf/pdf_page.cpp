/*
 * Picks the scale a plate is drawn at, once its coordinates are known to fit PDF numbers. The
 * reach of the art and the frame is tested first; the frame's longer side then sets the unit.
 */
#include "formats/pdf/pdf_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "formats/format_error.h"
#include "formats/out/plate_frame.h"
#include "formats/pdf/plate_reach.h"

namespace formats::pdf {

namespace {

std::string points_and_inches(double pt)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g pt (%.6g in)", pt, pt / 72);
    return text;
}

} // namespace

PdfPage pdf_page(simhost::Document& document, const HostRect& frame)
{
    PdfPage page;
    page.frame = frame;
    const HostRect& f = page.frame;
    double reach = plate_reach(document);
    // The frame's edges are written too, where the page's matrix moves it.
    for (double edge : {f.left, f.top, f.right, f.bottom})
        reach = std::isnan(edge) ? edge : std::max(reach, std::fabs(edge));
    // Negated so that NaN fails too: the loop above keeps one, since std::max returns its first
    // argument when the comparison is false.
    if (!(reach <= kMaxNumber)) {
        const std::string how_far = std::isfinite(reach)
                                        ? "reaches " + points_and_inches(reach) + " from the document's origin"
                                        : "holds a coordinate too large to compute";
        throw FormatError("the plate cannot be written as PDF: its art " + how_far +
                          ", and PDF readers take coordinates up to " + points_and_inches(kMaxNumber));
    }
    // A 20,000 pt side gives unit 2 and 10,000 page units. Edges within 32,767 of the origin span
    // at most 65,534, which unit 8 brings under 8,192, so the doubling ends by then.
    const double size = std::max(f.right - f.left, f.top - f.bottom);
    while (size / page.user_unit > kMaxPageUnits) page.user_unit *= 2;
    return page;
}

} // namespace formats::pdf
