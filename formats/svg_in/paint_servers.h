// What a paint of url(#id) stands for.  The file's swatches (Inkscape's
// swatch gradients, osb:paint, solidColor) are named colors; a gradient
// that links to a swatch, at any distance, paints with the swatch; any other
// gradient prints as its first stop, since the plate has no blends.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include <libxml/tree.h>

#include "formats/svg_in/color_value.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/swatch_table.h"
#include "simhost/document/document.h"

namespace formats::svg {

class PaintServers {
public:
    PaintServers(const FileIndex& index, const StyleCascade& cascade, simhost::Document& document,
                 SwatchTable& swatches)
        : index_(index), cascade_(cascade), document_(document), swatches_(swatches)
    {
    }

    // Lists the file's swatches in file order; a swatch whose color cannot
    // be read refuses the file.
    void add_swatches();

    // The document's swatches, which the paints of an SVG image join.
    SwatchTable& swatches() const { return swatches_; }

    // A paint as the host's color; false when nothing is painted.
    bool resolve(const PaintValue& paint, HostColor& color) const;
    // As resolve, and a color that paints is listed among the swatches.
    bool use(const PaintValue& paint, HostColor& color);

private:
    void add_swatch(xmlNode* node);
    std::optional<HostColor> named_color_along(const std::string& id, xmlNode* element) const;
    std::optional<ColorValue> gradient_color(xmlNode* element) const;
    xmlNode* first_stop(xmlNode* gradient) const;
    std::optional<ColorValue> own_color(xmlNode* node, bool solid) const;

    const FileIndex& index_;
    const StyleCascade& cascade_;
    simhost::Document& document_;
    SwatchTable& swatches_;
    std::unordered_map<std::string, HostColor> named_colors_; // by the swatch's id
};

} // namespace formats::svg
