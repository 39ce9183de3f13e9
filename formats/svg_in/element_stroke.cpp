// A shape's stroke drawn as its outline (formats/svg_in/stroke_outline.h):
// a filled object on top of the shape, painted with the stroke's color,
// shown, hidden and locked with its element.  It bears the element's name
// for whoever reads the document, but the element (the die, say) is still
// found as the shape itself.
#include "formats/svg_in/element_reader.h"

#include <utility>

#include "formats/svg_in/element_error.h"
#include "formats/svg_in/region.h"
#include "formats/svg_in/stroke_outline.h"
#include "formats/svg_in/transparency.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

void ElementReader::add_stroke_outline(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& target,
                                       const std::vector<Outline>& outlines, const HostColor& color)
{
    std::vector<Outline> area;
    try {
        area = stroke_outline(outlines, style, ctm);
    } catch (const RegionRangeError& e) {
        fail(node, std::string("its stroke cannot be drawn as an area: ") + e.what());
    }
    HostPathStyle paint = simhost::blank_path_style();
    paint.fill_paint = true;
    paint.fill.color = color;
    simhost::Art* art = art_.make_outlines(std::move(area), {}, paint, target, node);
    if (!art) return;
    if (art->type == kHostCompoundPathArt)
        for (simhost::Art* member = art->first_child; member; member = member->next) member->style = paint;
    // The outline is the stroke: it shows at the stroke's opacity.
    simhost::Transparency transparency = transparency_of(style);
    transparency.fill_opacity = transparency.stroke_opacity;
    transparency.stroke_opacity = 1;
    art->set_transparency(transparency);
    art->set_name(attribute(node, "label", kInkscapeNs).value_or(attribute(node, "id").value_or("")));
    if (style.display_none || !style.visible) art->attributes |= kHostArtHidden;
    if (flag_attribute(node, "insensitive", kSodipodiNs)) art->attributes |= kHostArtLocked;
    clips_.note_stroke_outline(*art);
    art_.note_stroke_outline(*art);
}

} // namespace formats::svg
