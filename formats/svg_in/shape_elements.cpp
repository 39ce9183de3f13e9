/*
 * Turns a shape element into outlines: its local name picks a reader from a table, and the reader
 * resolves the attributes to lengths and puts the finished outlines in the caller's vector. Text
 * that path or points parsing rejects goes to fail() with its element. A shape without a drawable
 * size adds nothing but still counts as handled, so the result tells whether the element is a
 * shape, not whether it drew.
 */
#include "formats/svg_in/shape_elements.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/path_data.h"
#include "formats/svg_in/shapes.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

// One shape element read: the element, its style, what its percentages
// refer to, and the outlines it adds to.
struct ShapeRead {
    xmlNode* node;
    const Style& style;
    const Viewport& viewport;
    std::vector<Outline>& outlines;

    // Percentages across refer to the viewport's width and those down to its height: in a viewport
    // 200 by 100, 50% is 100 across but 50 down.
    double across(const char* name) const { return length_attribute(node, name, style, viewport.width); }
    double down(const char* name) const { return length_attribute(node, name, style, viewport.height); }
};

// A radius that is missing, blank or auto.
bool is_auto(xmlNode* node, const char* name)
{
    const auto text = attribute(node, name);
    return !text || trim(*text).empty() || trim(*text) == "auto";
}

void path_outlines(const ShapeRead& shape)
{
    std::string error;
    if (!parse_path_data(attribute(shape.node, "d").value_or(""), shape.outlines, error)) fail(shape.node, error);
}

void rect_outlines(const ShapeRead& shape)
{
    const double w = shape.across("width"), h = shape.down("height");
    if (w <= 0 || h <= 0) return;
    // Negative: not given, or SVG 2's auto.
    const double rx = is_auto(shape.node, "rx") ? -1 : shape.across("rx");
    // An explicit 0 stays 0, so rect_outline can tell it from a radius not given; how the two
    // radii complete each other is left to that function.
    const double ry = is_auto(shape.node, "ry") ? -1 : shape.down("ry");
    shape.outlines.push_back(rect_outline(shape.across("x"), shape.down("y"), w, h, rx, ry));
}

void circle_outlines(const ShapeRead& shape)
{
    // One radius serves both axes, so its percentages refer to the viewport's diagonal rather than
    // to its width or height.
    const double r = length_attribute(shape.node, "r", shape.style, shape.viewport.diagonal());
    if (r <= 0) return;
    shape.outlines.push_back(ellipse_outline(shape.across("cx"), shape.down("cy"), r, r));
}

void ellipse_outlines(const ShapeRead& shape)
{
    // SVG 2: an auto radius (or a missing one) is the other.
    const bool rx_auto = is_auto(shape.node, "rx"), ry_auto = is_auto(shape.node, "ry");
    // With neither radius given there is none to copy, and nothing is drawn.
    if (rx_auto && ry_auto) return;
    // The borrowed radius is still measured along its own axis: in a viewport 200 by 100, ry="10%"
    // alone makes both radii 10, not 20 and 10.
    const double rx = rx_auto ? shape.down("ry") : shape.across("rx");
    // Here rx was given itself, since both being auto has already returned.
    const double ry = ry_auto ? rx : shape.down("ry");
    if (rx <= 0 || ry <= 0) return;
    shape.outlines.push_back(ellipse_outline(shape.across("cx"), shape.down("cy"), rx, ry));
}

void line_outlines(const ShapeRead& shape)
{
    // No size test here: a line whose ends coincide still adds its outline.
    shape.outlines.push_back(
        line_outline({shape.across("x1"), shape.down("y1")}, {shape.across("x2"), shape.down("y2")}));
}

// Polylines and polygons differ only in closed. A missing points attribute is parsed as empty
// text, so points_outline alone decides what that means.
void points_outlines(const ShapeRead& shape, bool closed)
{
    Outline outline;
    std::string error;
    if (!points_outline(attribute(shape.node, "points").value_or(""), closed, outline, error)) fail(shape.node, error);
    shape.outlines.push_back(std::move(outline));
}

void polyline_outlines(const ShapeRead& shape) { points_outlines(shape, false); }
void polygon_outlines(const ShapeRead& shape) { points_outlines(shape, true); }

} // namespace

bool shape_outlines(xmlNode* node, const Style& style, const Viewport& viewport, std::vector<Outline>& outlines)
{
    using Read = void (*)(const ShapeRead&);
    // Built once, on the first call. The keys are views of string literals, which outlive the
    // table; a key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, Read> shapes = {
        {"path", path_outlines},       {"rect", rect_outlines}, {"circle", circle_outlines},
        {"ellipse", ellipse_outlines}, {"line", line_outlines}, {"polyline", polyline_outlines},
        {"polygon", polygon_outlines}};
    const auto shape = shapes.find(local_name(node));
    // False leaves outlines untouched, so the caller can try the element as something else.
    if (shape == shapes.end()) return false;
    shape->second({node, style, viewport, outlines});
    return true;
}

} // namespace formats::svg
