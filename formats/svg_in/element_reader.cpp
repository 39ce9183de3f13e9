#include "formats/svg_in/element_reader.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "formats/svg_in/art_elements.h"
#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/conditions.h"
#include "formats/svg_in/document_range.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/host_path_style.h"
#include "formats/svg_in/image_box.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/outline_bounds.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/shape_elements.h"
#include "formats/svg_in/shapes.h"
#include "formats/svg_in/stroke_outline.h"
#include "formats/svg_in/text_element.h"
#include "formats/svg_in/transparency.h"
#include "formats/svg_in/unprinted_elements.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"
#include "simhost/document/placed_data.h"

namespace formats::svg {

// One element as it is read: its computed style and user space, the
// container it draws into and, when it has a clip path, its clipping group.
struct ElementReader::Element {
    xmlNode* node;
    // The style and matrix are references to read_element's locals, so an Element must not be kept
    // beyond the reader call it is made for.
    const Style& style;
    const Affine& ctm;
    // For a masked element this is already the mask's group, not the container its parent draws
    // into.
    simhost::Art& container;
    simhost::Art* clip_group;
    int use_depth;

    // Where its art goes: into its clipping group, else the container.
    simhost::Art& target() const { return clip_group ? *clip_group : container; }
};

namespace {

// The unit square, v upward as on the page, onto the image's box.
std::shared_ptr<simhost::PlacedData> placed_image(xmlNode* node, const Affine& ctm, double x, double y, double w,
                                                  double h)
{
    auto data = std::make_shared<simhost::PlacedData>();
    data->href = href(node).value_or("");
    // SVG's y runs down, so the unit square is flipped. An image at (10, 20) of 100 by 50 gives
    // 100, 0, 0, -50, 10, 70: (0, 0) lands on its lower left corner (10, 70) and (1, 1) on its
    // upper right (110, 20).
    const Affine unit = ctm.after(Affine{w, 0, 0, -h, x, y + h});
    data->matrix = {document_real(unit.a, node), document_real(unit.b, node), document_real(unit.c, node),
                    document_real(unit.d, node), document_real(unit.e, node), document_real(unit.f, node)};
    data->width = document_real(w * ctm.line_scale(), node);
    data->height = document_real(h * ctm.line_scale(), node);
    return data;
}

} // namespace

// Any other element is read as a shape, or found not to be one.
ElementReader::Read ElementReader::reader_for(std::string_view name)
{
    // Built on the first call and kept. The keys are views of string literals, which live as long
    // as the program, so the map may hold them without copies.
    static const std::unordered_map<std::string_view, Read> readers = {
        {"g", &ElementReader::read_group},         {"a", &ElementReader::read_group},
        {"switch", &ElementReader::read_switch},   {"svg", &ElementReader::read_nested_svg},
        {"use", &ElementReader::read_use},         {"text", &ElementReader::read_text},
        {"image", &ElementReader::read_image}};
    const auto found = readers.find(name);
    return found == readers.end() ? &ElementReader::read_shape : found->second;
}

void ElementReader::read_element(xmlNode* node, const Style& parent, const Affine& parent_ctm,
                                 simhost::Art& container, int use_depth)
{
    const std::string_view name = local_name(node);
    if (makes_no_art(name)) {
        if (name == "foreignObject") warn_unprinted(node);
        return;
    }
    // Conditions are tested before the style is computed or any group is made, so an element that
    // fails them leaves nothing behind.
    if (!conditions_hold(node, languages_)) return;
    const Style style = cascade_.style_of(node, parent);
    warn_unprinted_effects(node, style);
    const Affine ctm = own_transform(node, style, parent_ctm);
    // The groups nest with the mask outside and the clip inside, so the mask applies to the
    // content as already clipped. Both are made before the content, because the reader needs
    // somewhere to draw.
    simhost::Art* mask_group = has_mask(style) ? &art_.make(kHostGroupArt, container, node) : nullptr;
    simhost::Art& holder = mask_group ? *mask_group : container;
    simhost::Art* clip_group = has_clip_path(style) ? &clipping_group(holder, node) : nullptr;
    const Element element{node, style, ctm, holder, clip_group, use_depth};
    // The reader's answer says whether the element counts as drawn. On false neither clip nor mask
    // is added, and a mask group made in advance is thrown away.
    const bool clip_applies = (this->*reader_for(name))(element);
    if (clip_applies && clip_group) clips_.add_clip(node, style, ctm, *clip_group, use_depth);
    // The mask comes last because add_mask measures the group's content for its box; run earlier,
    // it would find the group empty.
    if (mask_group && !clip_applies) art_.document().dispose(*mask_group);
    else if (mask_group) add_mask(node, style, ctm, *mask_group, use_depth);
}

namespace {

// Copies of one label our own plate wrote as uses of it, side by side: the
// label's objects, read copy after copy at the end of their container.
struct CopyRun {
    std::string label;                 // what the uses refer to
    std::size_t objects = 0;           // the label's objects
    std::vector<simhost::Art*> firsts; // each copy's first object

    // The plate held each object followed by its copies: the objects go
    // back in that order (the copies do not overlap, so it prints the same).
    void restore_order(simhost::Document& document, simhost::Art& container)
    {
        if (firsts.size() > 1 && objects > 1) {
            std::vector<simhost::Art*> read;
            for (simhost::Art* first : firsts)
                for (simhost::Art *art = first, *end = nullptr; art != end; art = art->next) {
                    read.push_back(art);
                    if (read.size() % objects == 0) end = art->next;
                }
            // Back where the copies were read: before what was read after them.
            simhost::Art* after = read.back()->next;
            for (simhost::Art* art : read) document.unlink(*art);
            for (std::size_t object = 0; object < objects; ++object)
                for (std::size_t copy = 0; copy < firsts.size(); ++copy) {
                    simhost::Art& art = *read[copy * objects + object];
                    if (after) document.place(art, kHostPlaceBelow, after);
                    else document.place(art, kHostPlaceInsideOnTop, &container);
                }
        }
        *this = {};
    }
};

bool is_label_copy(xmlNode* node)
{
    return is_svg_element(node, "use") && flag_attribute(node, "copy", kTessarionNs);
}

} // namespace

void ElementReader::read_children(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& container,
                                  int use_depth)
{
    CopyRun run;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (!is_svg_element(child)) {
            warn_if_included(child);
            continue;
        }
        simhost::Art* before = container.last_child;
        read_element(child, style, ctm, container, use_depth);
        simhost::Art* first = before ? before->next : container.first_child;
        std::size_t made = 0;
        for (simhost::Art* art = first; art; art = art->next) ++made;
        const std::string label = is_label_copy(child) ? href(child).value_or("") : "";
        if (label.empty() || made == 0 || label != run.label || made != run.objects)
            run.restore_order(art_.document(), container);
        if (label.empty() || made == 0) continue;
        run.label = label;
        run.objects = made;
        run.firsts.push_back(first);
    }
    run.restore_order(art_.document(), container);
}

simhost::Art& ElementReader::clipping_group(simhost::Art& container, xmlNode* node)
{
    simhost::Art& group = art_.make(kHostGroupArt, container, node);
    // The flag only says that the group clips. Whoever asks for the group must still add the
    // clipping outline, which is done after its content is read.
    group.clipped = true;
    return group;
}

// The group an element reads its content into: its clipping group when it
// has one, else a new group.
simhost::Art& ElementReader::own_group(const Element& element)
{
    simhost::Art& group = element.clip_group ? *element.clip_group
                                             : art_.make(kHostGroupArt, element.container, element.node);
    art_.name(group, element.node, element.style);
    group.edit_transparency().opacity = static_cast<HostReal>(element.style.opacity);
    return group;
}

bool ElementReader::read_group(const Element& element)
{
    read_children(element.node, element.style, element.ctm, own_group(element), element.use_depth);
    return true;
}

// The first child whose conditions hold, alone.
bool ElementReader::read_switch(const Element& element)
{
    simhost::Art& group = own_group(element);
    // With no child chosen the group stays empty. The chosen child goes through read_element like
    // any other, so its own style, clip and mask apply.
    if (xmlNode* child = switch_choice(element.node, languages_))
        read_element(child, element.style, element.ctm, group, element.use_depth);
    return true;
}

bool ElementReader::read_nested_svg(const Element& element)
{
    simhost::Art& group = own_group(element);
    ViewportSize size;
    // Takes the size left by read_use, but only if it was meant for this very svg. The owner is
    // cleared before the children are read, so that an svg nested further in does not pick it up.
    if (use_size_for_ == element.node) size = std::exchange(use_size_, {});
    use_size_for_ = nullptr;
    const ViewportBox box = nested_svg_viewport(element.node, element.style, viewport_, size);
    // The last flag tells the callee that this group is already clipped by the element's own clip
    // path.
    read_viewport_content(element.node, element.style, element.ctm, box, group, element.clip_group != nullptr,
                          element.use_depth);
    return true;
}

// The children of holder (a nested svg or a symbol) in its viewport, whose
// rectangle is in space: clipped to it unless its overflow is visible, their
// percentages against it.
void ElementReader::read_viewport_content(xmlNode* holder, const Style& style, const Affine& space,
                                          const ViewportBox& box, simhost::Art& group, bool in_clip_group,
                                          int use_depth)
{
    // A viewport that shows nothing draws nothing, and its children are not even read; the
    // caller's group stays as it is.
    if (!box.shows()) return;
    const bool clip = !style.overflow_visible.value_or(false);
    simhost::Art* content = &group;
    if (clip) {
        // A clip path of the element's own already clips group.
        if (in_clip_group) content = &clipping_group(group, holder);
        else group.clipped = true;
    }
    Style inner = style;
    // Only the children's copy of the style gets the new viewport; the holder's own lengths still
    // refer to the viewport around it.
    inner.basis.set_viewport(box.content.width, box.content.height);
    // Swapped for the time of the children and restored below, or the holder's later siblings
    // would resolve their percentages against the wrong box.
    const Viewport outer = std::exchange(viewport_, box.content);
    read_children(holder, inner, space.after(box.inner), *content, use_depth);
    viewport_ = outer;
    // The clip rectangle is placed in space, without box.inner, because the box is measured in the
    // holder's outer coordinates while the children are in those of its viewBox.
    if (clip) add_viewport_clip(holder, box, space, *content);
}

void ElementReader::add_viewport_clip(xmlNode* node, const ViewportBox& box, const Affine& space, simhost::Art& group)
{
    HostPathStyle style = simhost::blank_path_style();
    style.clip = true;
    std::vector<Outline> rect{rect_outline(box.x, box.y, box.width, box.height, -1, -1)};
    art_.make_outlines(std::move(rect), space, style, group, node);
}

bool ElementReader::read_use(const Element& element)
{
    xmlNode* node = element.node;
    const Style& style = element.style;
    const std::string target = href(node).value_or("");
    xmlNode* ref = index_.element_by_ref(target);
    if (!ref) {
        warn(node, target.empty() ? "refers to nothing; nothing is drawn"
                                  : "refers to \"" + target + "\", which is not in the file; nothing is drawn");
        return false;
    }
    if (element.use_depth >= kMaxUseDepth) fail(node, "<use> nested too deep, or referring to itself");
    for (xmlNode* up = node; up; up = up->parent)
        if (up == ref) fail(node, "<use> refers to an element that holds it");
    // What the use expands to, counted before any of it is made.
    art_.expect(forecast_.objects(node), node);
    const Affine at = element.ctm.after(Affine::translate(length_attribute(node, "x", style, viewport_.width),
                                                          length_attribute(node, "y", style, viewport_.height)));
    // A copy of a label on our own plate: the label's art, where the copy
    // stands, as the plate held it.
    if (flag_attribute(node, "copy", kTessarionNs) && is_svg_element(ref, "g")) {
        simhost::Art& holder = element.clip_group ? *element.clip_group : element.container;
        read_children(ref, cascade_.style_of(ref, style), at, holder, element.use_depth + 1);
        return true;
    }
    simhost::Art& group = own_group(element);
    if (is_svg_element(ref, "symbol")) {
        const Style symbol_style = cascade_.style_of(ref, style);
        read_viewport_content(ref, symbol_style, at, symbol_viewport(node, ref, style, viewport_), group,
                              element.clip_group != nullptr, element.use_depth + 1);
    } else {
        // A use's width and height size the svg it shows.
        if (is_svg_element(ref, "svg")) {
            use_size_ = {};
            if (auto w = attribute(node, "width"); w && !trim(*w).empty())
                use_size_.width = length_attribute(node, "width", style, viewport_.width);
            if (auto h = attribute(node, "height"); h && !trim(*h).empty())
                use_size_.height = length_attribute(node, "height", style, viewport_.height);
            use_size_for_ = ref;
        }
        read_element(ref, style, at, group, element.use_depth + 1);
        use_size_for_ = nullptr;
    }
    return true;
}

bool ElementReader::read_text(const Element& element)
{
    warn_unprinted_paint(element.node, element.style, index_);
    // A text's writing mode is its own: what its tspans say is not read.
    if (element.style.vertical_writing)
        warn(element.node, "its vertical writing-mode is not read: the text is set horizontally");
    // A text object paints each glyph's fill, then its stroke.
    const std::string& order = element.style.paint_order;
    if (order.find('s') < order.find('f') && element.style.stroke.kind != PaintValue::Kind::None &&
        element.style.stroke_width > 0 && element.style.fill.kind != PaintValue::Kind::None)
        warn(element.node, "its paint-order is not applied to text: the stroke prints over the fill");
    for (const PaintValue* paint : {&element.style.fill, &element.style.stroke})
        if (paints_.is_blend(*paint))
            warn(element.node, "text painted with the gradient #" + paint->id + " prints in its first stop's color");
    const auto spec = read_text_element(
        element.node, element.style, element.ctm,
        [this](const PaintValue& paint, HostColor& color) { return paints_.use(paint, color); },
        [this](xmlNode* node, const Style& parent) { return cascade_.style_of(node, parent); },
        [this, &element](xmlNode* text_path) {
            // The path in its own user space, under its transform, into the text's.
            std::vector<Outline> outlines;
            const auto target = href(text_path);
            xmlNode* path = target && target->starts_with("#") ? index_.element_by_id(target->substr(1)) : nullptr;
            if (!path || !shape_outlines(path, element.style, viewport_, outlines)) return std::vector<Outline>{};
            transform_outlines(outlines, own_transform(path, element.style, Affine{}));
            return outlines;
        });
    if (spec) {
        simhost::Art& text = art_.make_text(*spec, element.target(), element.node);
        art_.name(text, element.node, element.style);
        text.set_transparency(transparency_of(element.style));
    }
    return true;
}

bool ElementReader::read_image(const Element& element)
{
    xmlNode* node = element.node;
    const double x = length_attribute(node, "x", element.style, viewport_.width);
    const double y = length_attribute(node, "y", element.style, viewport_.height);
    const double w = length_attribute(node, "width", element.style, viewport_.width);
    const double h = length_attribute(node, "height", element.style, viewport_.height);
    if (!(w > 0 && h > 0)) return true;

    std::shared_ptr<const simhost::PlacedImage> pixels;
    const ImageLinks::Opened& opened = images_.open(href(node).value_or(""));
    if (auto* why = std::get_if<std::string>(&opened)) warn(node, *why);
    else if (auto* drawing = std::get_if<ImageLinks::SvgImage>(&opened)) {
        read_svg_image(node, element.style, element.ctm, element.target(), element.use_depth, *drawing, x, y, w, h);
        return true;
    } else {
        pixels = std::get<0>(opened);
    }
    if (pixels && held_images_.insert(pixels.get()).second) art_.hold_bytes(pixels->memory_bytes(), node);

    // The picture's own proportions within the box, as preserveAspectRatio
    // places them; a slice is clipped to the box.
    const ImageBox box = pixels ? fitted_image(attribute(node, "preserveAspectRatio").value_or(""), x, y, w, h,
                                               pixels->width, pixels->height)
                                : ImageBox{x, y, w, h, false};
    simhost::Art* target = &element.target();
    if (box.clipped) {
        target = &clipping_group(*target, node);
        art_.name(*target, node, element.style);
    }
    simhost::Art& image = art_.make(kHostPlacedArt, *target, node);
    if (!box.clipped) art_.name(image, node, element.style);
    // The image and its clip are one object: the opacity is the group's.
    (box.clipped ? *target : image).edit_transparency().opacity = static_cast<HostReal>(element.style.opacity);
    auto placed = placed_image(node, element.ctm, box.x, box.y, box.width, box.height);
    placed->image = std::move(pixels);
    image.set_placed(std::move(placed));
    if (box.clipped) {
        HostPathStyle clip = simhost::blank_path_style();
        clip.clip = true;
        std::vector<Outline> outlines{rect_outline(x, y, w, h, 0, 0)};
        art_.make_outlines(std::move(outlines), element.ctm, clip, *target, node);
    }
    return true;
}

// The shape's path style, its gradients placed on its outlines (measured
// only for a paint that may be one).
HostPathStyle ElementReader::painted_style(const Element& element, const std::vector<Outline>& outlines)
{
    if (element.style.fill.kind != PaintValue::Kind::Url && element.style.stroke.kind != PaintValue::Kind::Url)
        return host_path_style(element.style, element.ctm.line_scale(), paints_);
    PaintServers::ArtFrame frame;
    // Bounds are taken in user space, before the matrix, which is passed alongside. Without
    // outlines the frame keeps its initial bounds.
    if (auto box = outline_bounds(outlines)) {
        frame.left = box->left;
        frame.top = box->top;
        frame.right = box->right;
        frame.bottom = box->bottom;
    }
    frame.ctm = element.ctm;
    frame.viewport_width = viewport_.width;
    frame.viewport_height = viewport_.height;
    frame.font_size = element.style.font_size;
    return host_path_style(element.style, element.ctm.line_scale(), paints_, &frame);
}

bool ElementReader::read_shape(const Element& element)
{
    std::vector<Outline> outlines;
    if (!shape_outlines(element.node, element.style, viewport_, outlines)) {
        // An element this reader does not draw (a foreign one).
        warn_unprinted(element.node);
        if (element.clip_group) art_.document().dispose(*element.clip_group);
        return false;
    }
    warn_unprinted_paint(element.node, element.style, index_);
    HostPathStyle style = painted_style(element, outlines);
    // A stroke the host's one width cannot draw is drawn as its outline.
    std::optional<std::vector<Outline>> stroked;
    if (style.stroke_paint && !keeps_stroke_width(element.ctm)) {
        stroked = stroke_area(element.node, element.style, element.ctm, outlines);
        if (stroked) style.stroke_paint = false;
    }
    const bool outline_stroke = stroked.has_value();
    // A shape with markers is a group: the shape, then its markers.
    const bool marked = has_markers(element.node, element.style);
    const std::vector<MarkerVertex> vertices = marked ? marker_vertices(outlines) : std::vector<MarkerVertex>{};
    // paint-order: the host paints a path's fill, then its stroke.  A stroke
    // painted first, or markers between the two, make the stroke an object
    // of its own in the order's place.
    const std::string& order = element.style.paint_order;
    const auto place = [&order](char layer) { return order.find(layer); };
    const bool split = style.fill_paint && style.stroke_paint &&
                       (place('s') < place('f') || (marked && place('f') < place('m') && place('m') < place('s')));
    HostPathStyle fill_style = style, stroke_style = style;
    if (split) {
        fill_style.stroke_paint = false;
        stroke_style.fill_paint = false;
    }
    // Painted as several objects (its fill and its stroke apart, or with
    // markers), the element is a group that composes them as one at the
    // element's opacity.  A stroke drawn as its outline stays beside its
    // opaque shape.
    const bool pieces = split || (outline_stroke && style.fill_paint && element.style.opacity < 1);
    simhost::Art& target = marked || pieces ? art_.make(kHostGroupArt, element.target(), element.node) : element.target();
    simhost::Transparency transparency = transparency_of(element.style);
    Style piece_style = element.style;
    if (marked || pieces) {
        target.edit_transparency().opacity = transparency.opacity;
        transparency.opacity = 1;
        piece_style.opacity = 1;
    }
    // The shape stands where what it paints stands: a shape that paints
    // only its stroke, in the stroke's place.
    const char shape_place = !split && !style.fill_paint && style.stroke_paint ? 's' : 'f';
    for (char layer : order) {
        if (layer == shape_place) {
            // The outlines go to the fill unless a stroke of their own follows.
            const bool stroke_follows = split && place('s') > place('f');
            if (simhost::Art* art = art_.make_outlines(stroke_follows ? outlines : std::move(outlines), element.ctm,
                                                       fill_style, target, element.node)) {
                art_.name(*art, element.node, element.style);
                art->set_transparency(transparency);
            }
        }
        if (layer == 's') {
            if (stroked)
                add_stroke_outline(element.node, piece_style, target, std::move(*stroked), style.stroke.color);
            else if (split)
                add_stroke_path(element.node, element.style, element.ctm, target, outlines, stroke_style,
                                transparency);
        } else if (layer == 'm' && marked) {
            draw_markers({element.node, element.style, element.ctm, element.use_depth}, vertices, target);
        }
    }
    return true;
}

} // namespace formats::svg
