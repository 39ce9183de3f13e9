// Small SVG label files for the format tests, written out in full so a
// test shows what it reads.
#pragma once

#include <string>

#include "formats/svg_reader.h"
#include "simhost/document/geometry.h"

namespace formats_test {

// An SVG of 100 x 100 px (75 x 75 pt) around the body, with the namespaces
// drawing programs use.
inline std::string svg(const std::string& body, const std::string& root_attributes = "width=\"100\" height=\"100\"")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
           " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
           " xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"\n"
           " xmlns:tessarion=\"urn:tessarion:svg:1\" " +
           root_attributes + ">\n" + body + "\n</svg>\n";
}

inline formats::LabelFile read(const std::string& body,
                               const std::string& root_attributes = "width=\"100\" height=\"100\"")
{
    return formats::read_svg(svg(body, root_attributes), "label.svg");
}

// The topmost object of the first layer.
inline simhost::Art& top(formats::LabelFile& file) { return *file.document->layers().front()->root->last_child; }
inline simhost::Art& bottom(formats::LabelFile& file) { return *file.document->layers().front()->root->first_child; }

inline HostRect bounds(const simhost::Art& art, int32_t options = kHostGeometricBounds)
{
    HostRect r{};
    EXPECT_EQ(simhost::art_bounds(art, nullptr, options, &r), kHostNoErr);
    return r;
}

} // namespace formats_test
