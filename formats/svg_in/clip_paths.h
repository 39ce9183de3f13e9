// Clip paths.  An element with a clip-path is read into a clipping group;
// the clipPath's shapes, and those its uses name, become the one clipping
// member on top of the group.
#pragma once

#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/art_builder.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/viewport.h"
#include "simhost/document/document.h"

namespace formats::svg {

bool has_clip_path(const Style& style);

class ClipPaths {
public:
    ClipPaths(const FileIndex& index, const StyleCascade& cascade, ArtBuilder& art, const Viewport& viewport)
        : index_(index), cascade_(cascade), art_(art), viewport_(viewport)
    {
    }

    // Puts the clip of node (style has a clip path, ctm is node's user space)
    // on top of group.  A reference to something that is not a clipPath
    // leaves the group without a clip, as SVG draws the element unclipped.
    void add_clip(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& group, int use_depth);

private:
    struct Outlines {
        std::vector<Outline> all;
        bool even_odd = false;
    };
    void collect_outlines(xmlNode* clip, const Style& parent, const Affine& ctm, int use_depth, Outlines& out);
    void add_child_outlines(xmlNode* child, const Style& parent, const Affine& ctm, int use_depth, Outlines& out);
    void add_empty_clip(const HostPathStyle& style, const Affine& ctm, simhost::Art& group, xmlNode* clip);

    const FileIndex& index_;
    const StyleCascade& cascade_;
    ArtBuilder& art_;
    const Viewport& viewport_;
};

} // namespace formats::svg
