// Clip paths.  An element with a clip-path is read into a clipping group
// whose one clip member, on top, is the area the clipPath lets through: the
// union of its children, each in its own transform and filled by its own
// clip-rule, each cut by the clip path it carries, all cut by the clip path
// the clipPath carries.  One child (or children of one rule that cannot
// overlap) keeps its curves; any other union is computed (region.h).
#pragma once

#include <unordered_set>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/art_builder.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/region.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/viewport.h"
#include "simhost/document/document.h"

namespace formats::svg {

bool has_clip_path(const Style& style);

// An element's box in its user space: left, top, width, height.
struct UserBox {
    double x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return !(width > 0 && height > 0); }
};

class ClipPaths {
public:
    ClipPaths(const FileIndex& index, const StyleCascade& cascade, ArtBuilder& art, const Viewport& viewport)
        : index_(index), cascade_(cascade), art_(art), viewport_(viewport)
    {
    }

    // Puts the clip of node (style has a clip path, ctm is node's user space)
    // on top of group, which holds what node drew.  A reference to something
    // that is not a clipPath leaves the group without a clip, as SVG draws
    // the element unclipped.
    void add_clip(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& group, int use_depth);

    // A stroke drawn as its outline: not part of its element's bounding box.
    void note_stroke_outline(const simhost::Art& art) { stroke_outlines_.insert(&art); }

    // The box of what group holds (its masks left out), in the user space
    // ctm maps to the page: the geometry of its paths, strokes left out,
    // and the corners of anything else's bounds.
    UserBox content_box(const simhost::Art& group, const Affine& ctm) const;
    // An element's style as it stands in the file, from its own ancestors.
    Style computed_style(xmlNode* node) const;

private:
    // One child of a clipPath: its outlines on the page, its rule, and the
    // clip path it carries itself (in its own user space).
    struct Shape {
        std::vector<Outline> outlines;
        bool even_odd = false;
        xmlNode* node = nullptr;
        xmlNode* own_clip = nullptr;
        Affine ctm;
        UserBox box;
    };

    xmlNode* clip_element(xmlNode* node, const std::string& clip_path) const;
    Affine content_space(xmlNode* clip, const Affine& ctm, const UserBox& box) const;
    std::vector<Shape> shapes_of(xmlNode* clip, const Affine& space, int use_depth);
    void add_shape(xmlNode* child, const Style& parent, const Affine& space, int use_depth, std::vector<Shape>& out);
    // The area the clipPath lets through, as a region (for nesting).
    Region region_of(xmlNode* clip, const Affine& ctm, const UserBox& box, int use_depth, int nesting);
    Region region_of_shapes(const std::vector<Shape>& shapes, int use_depth, int nesting);
    void add_empty_clip(const HostPathStyle& style, const Affine& ctm, simhost::Art& group, xmlNode* clip);

    const FileIndex& index_;
    const StyleCascade& cascade_;
    ArtBuilder& art_;
    const Viewport& viewport_;
    std::unordered_set<const simhost::Art*> stroke_outlines_;
};

} // namespace formats::svg
