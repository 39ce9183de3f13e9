// Finding the font file a request names, through fontconfig.
#pragma once

#include <string>
#include <vector>

#include "simhost/document/font_request.h"

namespace simhost::fonts {

struct FontMatch {
    std::string file;
    int index = 0;          // the face's index in a collection
    std::string family;     // the family of the face found
    bool substituted = false; // no family of the request was found: another stands in
};

// The families of a CSS font-family list, unquoted, in order.
std::vector<std::string> family_names(const std::string& families);

// The face that sets text asked for in the request.  The host's own font
// (an empty family list) is the metric-compatible Helvetica of
// fonts-urw-base35, Nimbus Sans.  Throws FontMetricsError when fontconfig
// finds no font at all, or the host's own font is not installed.
FontMatch find_font(const FontRequest& request);

// A face like the request's that has the character, for characters its own
// face lacks; the request's face again when no installed face has it.
FontMatch find_fallback(const FontRequest& request, char32_t character);

} // namespace simhost::fonts
