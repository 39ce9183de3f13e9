/*
 * Works out the page size from the root element, and the placement and user space of each nested
 * svg or used symbol. The root must yield a finite, positive size or the file is refused; a nested
 * viewport falls back on the one around it and may come out empty. Both nested cases settle their
 * size first, then take the transform from viewport_map and the percentage basis from
 * content_viewport, which each read the viewBox again. Nothing is kept between calls.
 */
#include "formats/svg_in/viewport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/length.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// The four numbers of a viewBox attribute; nothing when there is none.
std::optional<std::array<double, 4>> view_box(xmlNode* node)
{
    auto text = attribute(node, "viewBox");
    if (!text) return std::nullopt;
    NumberScanner in(*text);
    std::array<double, 4> v{};
    in.skip_spaces();
    for (double& x : v) {
        if (!in.number(x)) fail(node, "the viewBox \"" + *text + "\" is not four numbers");
        in.skip_separators();
    }
    // The divisions by these two sizes further down rely on this check.
    if (v[2] <= 0 || v[3] <= 0) fail(node, "the viewBox has no area");
    return v;
}

// One of the root's width and height in px; nothing when it is missing or
// a percentage.  A file read on its own has nothing round it to take a
// percentage of: such a size is auto, as a missing one is, and comes from
// the view box (root_viewport).
std::optional<double> root_size(xmlNode* root, const char* name)
{
    auto text = attribute(root, name);
    if (!text || trim(*text).empty()) return std::nullopt;
    auto length = parse_length(*text);
    if (!length) fail(root, std::string("the ") + name + " \"" + *text + "\" is not a length");
    if (length->unit == Unit::Percent) return std::nullopt;
    return to_px(*length, 16);
}

// The defaults stand for any word the attribute leaves out, since a read at the end of the stream
// leaves its string untouched: "xMinYMin" alone keeps "meet".
struct AspectRatio {
    std::string align = "xMidYMid", mode = "meet";
};

AspectRatio preserve_aspect_ratio(xmlNode* node)
{
    std::istringstream words(attribute(node, "preserveAspectRatio").value_or("xMidYMid meet"));
    AspectRatio ratio;
    words >> ratio.align;
    if (ratio.align == "defer") words >> ratio.align;
    words >> ratio.mode;
    return ratio;
}

} // namespace

// A square gives its own side; 300 by 400 gives the root of 125000, about 353.6.
double Viewport::diagonal() const { return std::sqrt((width * width + height * height) / 2); }

RootViewport root_viewport(xmlNode* root)
{
    // Zero stands for no viewBox, as view_box refuses a size of zero or less.
    double vb_w = 0, vb_h = 0;
    if (const auto box = view_box(root)) {
        vb_w = (*box)[2];
        vb_h = (*box)[3];
    }
    RootViewport out;
    const auto width = root_size(root, "width"), height = root_size(root, "height");
    // An auto size keeps the view box's proportions beside the other size,
    // else is the view box's own.
    if (vb_w > 0 && vb_h > 0) {
        // With a view box of 100 by 50 and only a width of 200, the height becomes 200 * 50 / 100
        // = 100.
        out.width_px = width ? *width : height ? *height * vb_w / vb_h : vb_w;
        out.height_px = height ? *height : width ? *width * vb_h / vb_w : vb_h;
    } else if (!width || !height) {
        // The page (and a --die page) would be a size the file never gave.
        const char* name = width ? "height" : "width";
        // root_size has already refused text that is not a length, so text that is not blank here
        // can only be a percentage.
        const auto text = attribute(root, name);
        if (text && !trim(*text).empty())
            fail(root, std::string("the ") + name + " \"" + *text + "\" is a percentage of nothing: no viewBox");
        fail(root, std::string("the file gives no size: no ") + name + " and no viewBox");
    } else {
        out.width_px = *width;
        out.height_px = *height;
    }
    // The comparisons are negated so that NaN fails them too.
    if (!(out.width_px > 0) || !(out.height_px > 0) || !std::isfinite(out.width_px) || !std::isfinite(out.height_px))
        fail(root, "the drawing has no size");
    out.user = {vb_w > 0 ? vb_w : out.width_px, vb_h > 0 ? vb_h : out.height_px};
    return out;
}

Affine viewport_map(xmlNode* node, double width, double height)
{
    const auto box = view_box(node);
    if (!box) return {};
    const auto& v = *box;
    const AspectRatio ratio = preserve_aspect_ratio(node);
    double sx = width / v[2], sy = height / v[3];
    if (ratio.align != "none") {
        // Meet takes the smaller scale so that the whole view box shows; slice takes the larger so
        // that it covers the viewport.
        const double s = ratio.mode == "slice" ? std::max(sx, sy) : std::min(sx, sy);
        sx = sy = s;
    }
    // Brings the view box's own corner to the origin: a box starting at x = 10, scaled by 2, needs
    // a shift of -20.
    double tx = -v[0] * sx, ty = -v[1] * sy;
    if (ratio.align != "none") {
        // A view box of 100 by 50 in 200 by 200 scales by 2 under meet and leaves 100 spare in
        // height, so YMid shifts by 50. Under slice it scales by 4, the spare width is -200, and
        // xMid shifts by -100, spilling over equally on both sides. Min adds nothing.
        const double extra_x = width - v[2] * sx, extra_y = height - v[3] * sy;
        if (ratio.align.find("xMid") != std::string::npos) tx += extra_x / 2;
        if (ratio.align.find("xMax") != std::string::npos) tx += extra_x;
        if (ratio.align.find("YMid") != std::string::npos) ty += extra_y / 2;
        if (ratio.align.find("YMax") != std::string::npos) ty += extra_y;
    }
    return {sx, 0, 0, sy, tx, ty};
}

Viewport content_viewport(xmlNode* node, double w, double h)
{
    if (const auto box = view_box(node)) return {(*box)[2], (*box)[3]};
    return {w, h};
}

ViewportBox nested_svg_viewport(xmlNode* svg, const Style& style, const Viewport& viewport,
                                const ViewportSize& from_use)
{
    ViewportBox box;
    box.x = length_attribute(svg, "x", style, viewport.width);
    box.y = length_attribute(svg, "y", style, viewport.height);
    box.width = from_use.width ? *from_use.width : length_attribute(svg, "width", style, viewport.width, viewport.width);
    box.height =
        from_use.height ? *from_use.height : length_attribute(svg, "height", style, viewport.height, viewport.height);
    // A box without area keeps its default inner and content, so check shows() before using
    // either.
    if (!box.shows()) return box;
    // The fit is made at the origin and then moved, so x and y are not scaled by the viewBox.
    box.inner = Affine::translate(box.x, box.y).after(viewport_map(svg, box.width, box.height));
    box.content = content_viewport(svg, box.width, box.height);
    return box;
}

ViewportBox symbol_viewport(xmlNode* use, xmlNode* symbol, const Style& use_style, const Viewport& viewport)
{
    ViewportBox box;
    box.width = length_attribute(use, "width", use_style, viewport.width, viewport.width);
    box.height = length_attribute(use, "height", use_style, viewport.height, viewport.height);
    if (!box.shows()) return box;
    // The size comes from the use but the viewBox and its alignment from the symbol.
    box.inner = viewport_map(symbol, box.width, box.height);
    box.content = content_viewport(symbol, box.width, box.height);
    return box;
}

} // namespace formats::svg
