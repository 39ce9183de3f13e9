// Reads the elements that make art, one function for each kind: groups
// (g, a), switch, nested svg, use, text, image and the shapes.  Definitions,
// metadata and the like make none.  An element with a clip path becomes a
// clipping group: what it draws, then the clip on top.
#pragma once

#include <string_view>
#include <unordered_set>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/art_forecast.h"
#include "formats/svg_in/art_builder.h"
#include "formats/svg_in/clip_paths.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/image_links.h"
#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/viewport.h"
#include "simhost/document/document.h"

namespace formats::svg {

class ElementReader {
public:
    ElementReader(const FileIndex& index, const StyleCascade& cascade, PaintServers& paints, ArtBuilder& art,
                  const Viewport& viewport, ImageLinks& images)
        : index_(index), cascade_(cascade), paints_(paints), art_(art), viewport_(viewport), images_(images),
          clips_(index, cascade, art, viewport), forecast_(index, kMaxArt + 1)
    {
    }

    // parent and parent_ctm: the parent's computed style and user space;
    // use_depth: how many uses lead here.
    void read_element(xmlNode* node, const Style& parent, const Affine& parent_ctm, simhost::Art& container,
                      int use_depth);
    void read_children(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& container, int use_depth);

private:
    struct Element;
    // Each answers whether the element's clip is to be added: false for a
    // use that names nothing and for an element this reader does not draw.
    using Read = bool (ElementReader::*)(const Element&);
    static Read reader_for(std::string_view name);

    bool read_group(const Element& element);
    bool read_switch(const Element& element);
    bool read_nested_svg(const Element& element);
    bool read_use(const Element& element);
    bool read_text(const Element& element);
    bool read_image(const Element& element);
    // An image that shows an SVG file: its art, as a group clipped to the
    // image's box (formats/svg_in/svg_image.cpp).
    void read_svg_image(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& target, int use_depth,
                        const ImageLinks::SvgImage& drawing, double x, double y, double w, double h);
    bool read_shape(const Element& element);

    simhost::Art& own_group(const Element& element);
    simhost::Art& clipping_group(simhost::Art& container, xmlNode* node);

    const FileIndex& index_;
    const StyleCascade& cascade_;
    PaintServers& paints_;
    ArtBuilder& art_;
    const Viewport& viewport_;
    ImageLinks& images_;
    std::unordered_set<const simhost::PlacedImage*> held_images_; // counted against the budget
    ClipPaths clips_;
    ArtForecast forecast_;
};

} // namespace formats::svg
