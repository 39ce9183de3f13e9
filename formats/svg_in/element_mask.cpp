// Masks.  An element with a mask is read into a group that holds what it
// draws and, on top, its mask: a group of the mask's own art, marked as the
// mask (by luminance or by alpha, as the mask's mask-type says), clipped to
// the mask's region.  The host keeps it with the art, so that it moves,
// copies and distorts with it; the outputs print it as a soft mask.
#include "formats/svg_in/element_reader.h"

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/color_value.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/length.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

bool has_mask(const Style& style) { return !style.mask.empty() && style.mask != "none"; }

namespace {

bool in_box_units(xmlNode* node, const char* name, bool by_default)
{
    const auto units = attribute(node, name);
    if (!units) return by_default;
    return *units == "objectBoundingBox";
}

// A coordinate of the mask's region: in box units a fraction (or a
// percentage) of the box; else a length in user space.
double region_value(xmlNode* mask, const char* name, double fallback, bool box_units, const Style& style,
                    double reference)
{
    const auto text = attribute(mask, name);
    if (!text) return fallback;
    if (box_units) {
        const auto length = parse_length(*text);
        if (!length) return fallback;
        return length->unit == Unit::Percent ? length->value / 100 : length->value;
    }
    return length_attribute(mask, name, style, reference);
}

} // namespace

void ElementReader::add_mask(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& group,
                             int use_depth)
{
    auto paint = parse_paint(style.mask);
    if (!paint || paint->kind != PaintValue::Kind::Url) {
        warn(node, "the mask \"" + style.mask + "\" cannot be read; it is ignored");
        return;
    }
    xmlNode* mask = index_.element_by_ref(paint->id);
    // A reference to nothing, or to what is not a mask, masks nothing.
    if (!mask || !is_svg_element(mask, "mask")) {
        warn(node, "the mask \"" + style.mask + "\" names no mask; it is drawn unmasked");
        return;
    }
    if (use_depth >= kMaxUseDepth) {
        warn(mask, "masks nested too deep, or masking themselves; it is drawn unmasked");
        return;
    }
    const Style mask_style = clips_.computed_style(mask);
    const UserBox box = clips_.content_box(group, ctm);
    const bool region_in_box = in_box_units(mask, "maskUnits", true);
    const bool content_in_box = in_box_units(mask, "maskContentUnits", false);

    simhost::Art& member = art_.make(kHostGroupArt, group, mask);
    member.mask = mask_style.mask_alpha ? simhost::Art::Mask::alpha : simhost::Art::Mask::luminance;
    // Named for whoever reads the document; never a die.
    member.set_name(attribute(mask, "label", kInkscapeNs).value_or(attribute(mask, "id").value_or("")));
    // An element with no box has nothing for a box-relative mask to show.
    if ((region_in_box || content_in_box) && box.empty()) return;

    // The region, in the element's user space.
    double x = region_value(mask, "x", -0.1, region_in_box, mask_style, viewport_.width);
    double y = region_value(mask, "y", -0.1, region_in_box, mask_style, viewport_.height);
    double w = region_value(mask, "width", 1.2, region_in_box, mask_style, viewport_.width);
    double h = region_value(mask, "height", 1.2, region_in_box, mask_style, viewport_.height);
    if (!region_in_box && !attribute(mask, "x")) x = box.x - 0.1 * box.width;
    if (!region_in_box && !attribute(mask, "y")) y = box.y - 0.1 * box.height;
    if (!region_in_box && !attribute(mask, "width")) w = 1.2 * box.width;
    if (!region_in_box && !attribute(mask, "height")) h = 1.2 * box.height;
    if (region_in_box) {
        x = box.x + x * box.width;
        y = box.y + y * box.height;
        w *= box.width;
        h *= box.height;
    }
    if (!(w > 0 && h > 0)) return; // no region: nothing shows

    const Affine content = content_in_box ? ctm.after(Affine{box.width, 0, 0, box.height, box.x, box.y}) : ctm;
    read_children(mask, mask_style, content, member, use_depth + 1);
    // Clipped to the region: the region's rectangle clips the mask's art.
    member.clipped = true;
    OutlineBuilder region;
    region.move_to({x, y});
    region.line_to({x + w, y});
    region.line_to({x + w, y + h});
    region.line_to({x, y + h});
    region.close_path();
    HostPathStyle clip = simhost::blank_path_style();
    clip.clip = true;
    art_.make_outlines(region.take(), ctm, clip, member, mask);
}

} // namespace formats::svg
