// What a paint of url(#id) stands for.  The file's swatches (Inkscape's
// swatch gradients, osb:paint, solidColor) are named colors; a gradient
// that links to a swatch, at any distance, paints with the swatch; any other
// gradient becomes one of the document's gradients where art is painted
// with it (use_on, gradient_paint.cpp), and its first stop where no
// outline is known.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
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

    // Where the art is: its outline's bounds in its user space, the map
    // from that space to the page, and the viewport percentages refer to.
    struct ArtFrame {
        double left = 0, top = 0, right = 0, bottom = 0; // user space, y down
        Affine ctm;
        double viewport_width = 0, viewport_height = 0;
        double font_size = 16;
    };
    // As use, for art in frame: a gradient becomes a gradient color placed
    // on the art, and its stops' colors are listed among the swatches.
    bool use_on(const PaintValue& paint, const ArtFrame& frame, HostColor& color);
    // Whether the paint is a gradient that use_on would place (one that is
    // no swatch), which use alone paints as its first stop.
    bool is_blend(const PaintValue& paint) const;

private:
    void add_swatch(xmlNode* node);
    std::optional<HostColor> named_color_along(const std::string& id, xmlNode* element) const;
    std::optional<ColorValue> gradient_color(xmlNode* element) const;
    xmlNode* first_stop(xmlNode* gradient) const;
    std::optional<ColorValue> own_color(xmlNode* node, bool solid) const;
    std::optional<HostColor> stop_host_color(xmlNode* stop, double& opacity) const;
    uint32_t document_gradient(xmlNode* gradient, const std::vector<xmlNode*>& chain);

    const FileIndex& index_;
    const StyleCascade& cascade_;
    simhost::Document& document_;
    SwatchTable& swatches_;
    std::unordered_map<std::string, HostColor> named_colors_; // by the swatch's id
    std::unordered_map<xmlNode*, uint32_t> gradient_ids_;     // the document's gradient of an element
};

} // namespace formats::svg
