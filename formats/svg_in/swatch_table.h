// The document's swatches as the reader collects them: the file's named
// colors first, in the order the file defines them, then every other
// distinct fill and stroke color in the order the art first uses it.
#pragma once

#include <string>
#include <unordered_set>

#include "formats/svg_in/color_value.h"
#include "simhost/document/document.h"

namespace formats::svg {

// The host color of a parsed color: three-color for sRGB, four-color for CMYK.
HostColor host_color(const ColorValue& color);
// The CMYK an sRGB color is printed with when nothing better is known.
HostFourComponents naive_cmyk(const ColorValue& color);

class SwatchTable {
public:
    explicit SwatchTable(simhost::Document& document) : document_(document) {}

    // A named color of the file.  A spot color becomes a custom color with
    // the color as its CMYK alternate.  Answers the color art paints with.
    HostColor add_named(const std::string& name, const ColorValue& color, bool spot);
    // A color art paints with; the first use of a color not yet listed adds
    // a swatch named after its components.
    void note_use(const HostColor& color);

private:
    bool listed(const HostColor& color);

    simhost::Document& document_;
    std::unordered_set<std::string> listed_;
};

// The name a swatch gets from its components: "C=0 M=50 Y=100 K=0",
// "R=255 G=128 B=0", "K=40".
std::string component_name(const HostColor& color);

} // namespace formats::svg
