// The font a run of text asks for, as a label names it: a family list and
// the face's weight, style and width.  An empty family list asks for the
// host's own text font, the one the plug-in's job text and colors list are
// set in.
#pragma once

#include <string>

namespace simhost {

enum class FontStyle { normal, italic, oblique };

struct FontRequest {
    std::string families; // a CSS font-family list as written; empty: the host's own font
    int weight = 400;     // 1..1000, 400 regular, 700 bold
    FontStyle style = FontStyle::normal;
    double stretch = 100; // percent of the normal width, 50..200

    bool is_host_font() const { return families.empty(); }
    bool operator==(const FontRequest&) const = default;
};

} // namespace simhost
