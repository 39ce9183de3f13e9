// An image element that shows an SVG file is read as art: the file's own
// ids, style sheets and paints, its drawing fitted into the image's box as
// preserveAspectRatio says and clipped to the box, counted against the same
// limits as the label.  SVG images within SVG images go kMaxSvgImageDepth
// deep; deeper ones (a file that shows itself) are a warning.
#include <exception>

#include "formats/format_error.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/element_reader.h"
#include "formats/svg_in/image_box.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/shapes.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/viewport.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

constexpr int kMaxSvgImageDepth = 4;

} // namespace

void ElementReader::read_svg_image(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& target,
                                   int use_depth, const ImageLinks::SvgImage& drawing, double x, double y, double w,
                                   double h)
{
    if (images_.depth() >= kMaxSvgImageDepth) {
        warn(node, drawing.name + ": SVG images nested more than " + std::to_string(kMaxSvgImageDepth) +
                       " deep (or one that shows itself); the image prints nothing");
        return;
    }
    std::unique_ptr<XmlTree> tree;
    try {
        tree = std::make_unique<XmlTree>(drawing.text, drawing.name);
    } catch (const FormatError& e) {
        warn(node, std::string(e.what()) + "; the image prints nothing");
        return;
    }
    xmlNode* root = tree->root();
    if (!is_svg_element(root, "svg")) {
        warn(node, drawing.name + ": not an SVG file; the image prints nothing");
        return;
    }
    RootViewport own;
    try {
        own = root_viewport(root);
    } catch (const ElementError& e) {
        warn(node, drawing.name + ": " + e.what() + "; the image prints nothing");
        return;
    }
    if (!(own.width_px > 0 && own.height_px > 0)) {
        warn(node, drawing.name + ": an SVG image with no size; the image prints nothing");
        return;
    }

    const FileIndex index(root);
    const StyleCascade cascade(index.style_sheet());
    PaintServers paints(index, cascade, art_.document(), paints_.swatches());
    paints.add_swatches();
    ImageLinks links(images_, drawing.folder);
    ElementReader inner(index, cascade, paints, art_, own.user, links);

    // The drawing's own size in the image's box, then its view box in that.
    const ImageBox box =
        fitted_image(attribute(node, "preserveAspectRatio").value_or(""), x, y, w, h, own.width_px, own.height_px);
    const Affine space = ctm.after(Affine::translate(box.x, box.y))
                             .after(Affine{box.width / own.width_px, 0, 0, box.height / own.height_px, 0, 0})
                             .after(viewport_map(root, own.width_px, own.height_px));
    simhost::Art& group = clipping_group(target, node);
    art_.name(group, node, style);
    // The drawing inherits nothing from the label: it is a document of its own.
    inner.read_children(root, cascade.style_of(root, Style{}), space, group, use_depth);
    HostPathStyle clip = simhost::blank_path_style();
    clip.clip = true;
    art_.make_outlines({rect_outline(x, y, w, h, 0, 0)}, ctm, clip, group, node);
}

} // namespace formats::svg
