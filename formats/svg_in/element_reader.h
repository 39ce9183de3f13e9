// Reads the elements that make art, one function for each kind: groups
// (g, a), switch, nested svg, use, text, image and the shapes.  Definitions,
// metadata and the like make none.  An element with a clip path becomes a
// clipping group: what it draws, then the clip on top; one with a mask, a
// group that holds it and its mask.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/art_forecast.h"
#include "formats/svg_in/art_builder.h"
#include "formats/svg_in/clip_paths.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/image_links.h"
#include "formats/svg_in/marker_vertices.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/viewport.h"
#include "simhost/document/document.h"

namespace formats::svg {

bool has_mask(const Style& style);

class ElementReader {
public:
    // languages: the reader's, which systemLanguage is tested against.
    ElementReader(const FileIndex& index, const StyleCascade& cascade, PaintServers& paints, ArtBuilder& art,
                  const Viewport& viewport, ImageLinks& images, const std::vector<std::string>& languages)
        : index_(index), cascade_(cascade), paints_(paints), art_(art), languages_(languages), viewport_(viewport),
          images_(images), clips_(index, cascade, art, viewport_), forecast_(index, kMaxArt + 1, languages)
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
    HostPathStyle painted_style(const Element& element, const std::vector<Outline>& outlines);

    // The stroke of a shape whose transform would distort it, as a filled
    // outline on top of the shape (element_stroke.cpp): its area, or none
    // for a stroke too intricate to draw as an area (warned: it prints at
    // one width), then the object that fills it.
    std::optional<std::vector<Outline>> stroke_area(xmlNode* node, const Style& style, const Affine& ctm,
                                                    const std::vector<Outline>& outlines);
    void add_stroke_outline(xmlNode* node, const Style& style, simhost::Art& target, std::vector<Outline> area,
                            const HostColor& color);
    // The stroke alone, as a path of its own that bears the element's name.
    void add_stroke_path(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& target,
                         const std::vector<Outline>& outlines, const HostPathStyle& stroke,
                         const simhost::Transparency& transparency);

    // The mask of node on top of group, which holds what node drew
    // (element_mask.cpp).
    void add_mask(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& group, int use_depth);

    simhost::Art& own_group(const Element& element);
    void read_viewport_content(xmlNode* holder, const Style& style, const Affine& space, const ViewportBox& box,
                               simhost::Art& group, bool in_clip_group, int use_depth);
    void add_viewport_clip(xmlNode* node, const ViewportBox& box, const Affine& space, simhost::Art& group);

    // Markers (element_markers.cpp).
    // The marked shape: its element, computed style, user space, use depth.
    struct Marked {
        xmlNode* node;
        const Style& style;
        const Affine& ctm;
        int use_depth;
    };
    static bool has_markers(xmlNode* node, const Style& style);
    void draw_markers(const Marked& shape, const std::vector<MarkerVertex>& vertices, simhost::Art& group);
    void draw_marker(const Marked& shape, xmlNode* marker, const MarkerVertex& vertex, bool at_start,
                     simhost::Art& group);
    const Style& marker_style(xmlNode* marker, const Style& any);
    simhost::Art& clipping_group(simhost::Art& container, xmlNode* node);

    const FileIndex& index_;
    const StyleCascade& cascade_;
    PaintServers& paints_;
    ArtBuilder& art_;
    const std::vector<std::string>& languages_;
    // The nearest viewport: the root's, or that of the nested svg or the
    // symbol being read.  The clips see it too.
    Viewport viewport_;
    ImageLinks& images_;
    std::unordered_set<const simhost::PlacedImage*> held_images_; // counted against the budget
    // The size a use gives the svg it shows, for that svg alone.
    ViewportSize use_size_;
    xmlNode* use_size_for_ = nullptr;
    ClipPaths clips_;
    ArtForecast forecast_;
    // A marker's own style, where it stands in the file, by marker.
    std::unordered_map<const xmlNode*, Style> marker_styles_;
    // The markers being drawn: one drawn inside itself is drawn no deeper.
    std::vector<const xmlNode*> markers_drawing_;
};

} // namespace formats::svg
