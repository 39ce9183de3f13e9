#include "formats/svg_in/attribute_values.h"

#include <string>

#include "formats/svg_in/element_error.h"
#include "formats/svg_in/length.h"
#include "formats/svg_in/transform_list.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

double length_attribute(xmlNode* node, const char* name, const Style& style, double percent_of, double fallback)
{
    auto text = attribute(node, name);
    if (!text || trim(*text).empty()) return fallback;
    auto length = parse_length(*text);
    if (!length) fail(node, std::string("the ") + name + " \"" + *text + "\" is not a length");
    return to_px(*length, style.font_size, percent_of, style.basis);
}

Affine own_transform(xmlNode* node, const Affine& ctm)
{
    auto text = attribute(node, "transform");
    if (!text) return ctm;
    Affine m;
    std::string error;
    if (!parse_transform(*text, m, error)) fail(node, error);
    return ctm.after(m);
}

} // namespace formats::svg

namespace formats::svg {

Affine own_transform(xmlNode* node, const Style& style, const Affine& ctm)
{
    const Affine own = style.transform ? *style.transform : own_transform(node, Affine{});
    if (!style.transform_origin) return ctm.after(own);
    // About the origin: moved there, transformed, moved back.
    const Point o = *style.transform_origin;
    return ctm.after(Affine::translate(o.x, o.y)).after(own).after(Affine::translate(-o.x, -o.y));
}

} // namespace formats::svg
