/*
 * Stands between the reader's double arithmetic and the document's reals. Each public function
 * passes its numbers one at a time through the same check, and the first that is out of range ends
 * the read by throwing through fail, naming the node it was given.
 */
#include "formats/svg_in/document_range.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "formats/svg_in/element_error.h"

namespace formats::svg {

namespace {

// False for NaN too.
bool holds(double value) { return std::fabs(value) <= kDocumentReach; }

[[noreturn]] void refuse(double value, const xmlNode* node)
{
    // An infinity or NaN has no useful figure to show, so only a finite value is put into the
    // message.
    std::string what = "a coordinate or length too large to compute";
    if (std::isfinite(value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", value);
        what = "a coordinate or length of " + std::string(text) + " pt";
    }
    fail(node, what + ", beyond the 16777216 pt (about 5.9 km) either way of the origin that a document holds");
}

void check(double value, const xmlNode* node)
{
    if (!holds(value)) refuse(value, node);
}

void check(const Point& p, const xmlNode* node)
{
    check(p.x, node);
    check(p.y, node);
}

} // namespace

HostReal document_real(double value, const xmlNode* node)
{
    // The check comes before the narrowing, so an out-of-range double never reaches the cast. The
    // limit itself, 2^24, passes and is exact in single precision.
    check(value, node);
    return static_cast<HostReal>(value);
}

void check_outlines(const std::vector<Outline>& outlines, const xmlNode* node)
{
    for (const Outline& outline : outlines)
        for (const Anchor& anchor : outline.anchors) {
            check(anchor.p, node);
            check(anchor.in, node);
            check(anchor.out, node);
        }
}

void check_style(const HostPathStyle& style, const xmlNode* node)
{
    check(style.stroke.width, node);
    check(style.stroke.miter_limit, node);
    check(style.stroke.dash.offset, node);
    // The count is held to the array's size before the loop, so a negative count checks no dashes
    // and an oversized one cannot read past the end.
    const int dashes = std::clamp<int32_t>(style.stroke.dash.count, 0, kHostMaxDashes);
    for (int i = 0; i < dashes; ++i) check(style.stroke.dash.array[i], node);
}

void check_matrix(const HostMatrix& matrix, const xmlNode* node)
{
    for (const double v : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}) check(v, node);
}

} // namespace formats::svg
