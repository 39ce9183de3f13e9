// A shape's stroke as an object of its own: drawn as its outline
// (formats/svg_in/stroke_outline.h), a filled object painted with the
// stroke's color, or, where paint-order parts it from the fill, a path that
// paints the stroke alone.  Either is shown, hidden and locked with its
// element and bears the element's name for whoever reads the document, but
// the element (the die, say) is still found as the shape itself.
#include "formats/svg_in/element_reader.h"

#include <utility>

#include "formats/svg_in/element_error.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/region.h"
#include "formats/svg_in/stroke_outline.h"
#include "formats/svg_in/transparency.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

std::optional<std::vector<Outline>> ElementReader::stroke_area(xmlNode* node, const Style& style, const Affine& ctm,
                                                               const std::vector<Outline>& outlines)
{
    try {
        return stroke_outline(outlines, style, ctm);
    } catch (const RegionRangeError& e) {
        fail(node, std::string("its stroke cannot be drawn as an area: ") + e.what());
    } catch (const StrokeOutlineLimit& e) {
        warn(node, std::string("its stroke under a skew or a one-way scale is too intricate to draw as an area (") +
                       e.what() + "): it prints at one width, as if the element were not skewed");
        return std::nullopt;
    }
}

void ElementReader::add_stroke_outline(xmlNode* node, const Style& style, simhost::Art& target,
                                       std::vector<Outline> area, const HostColor& color)
{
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

void ElementReader::add_stroke_path(xmlNode* node, const Style& style, const Affine& ctm, simhost::Art& target,
                                    const std::vector<Outline>& outlines, const HostPathStyle& stroke,
                                    const simhost::Transparency& transparency)
{
    simhost::Art* art = art_.make_outlines(outlines, ctm, stroke, target, node);
    if (!art) return;
    art->set_transparency(transparency);
    art->set_name(attribute(node, "label", kInkscapeNs).value_or(attribute(node, "id").value_or("")));
    if (style.display_none || !style.visible) art->attributes |= kHostArtHidden;
    if (flag_attribute(node, "insensitive", kSodipodiNs)) art->attributes |= kHostArtLocked;
}

} // namespace formats::svg
