#include "formats/svg_in/art_forecast.h"

#include <string_view>

#include "formats/svg_in/art_elements.h"
#include "formats/svg_in/conditions.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

std::size_t ArtForecast::children(xmlNode* element, int use_depth)
{
    std::size_t total = 0;
    for (xmlNode* child = element->children; child && total < cap_; child = child->next)
        if (is_svg_element(child)) total = sum(total, objects(child, use_depth));
    return total;
}

std::size_t ArtForecast::objects(xmlNode* element, int use_depth)
{
    const std::string_view name = local_name(element);
    if (makes_no_art(name)) return 0;
    // The reader refuses deeper uses; counting them would only recurse.
    if (use_depth > kMaxUseDepth) return 0;
    if (const auto found = counted_.find(element); found != counted_.end()) return found->second;
    counted_[element] = 0;

    std::size_t count = 1;
    if (name == "use") {
        xmlNode* ref = index_.element_by_ref(href(element).value_or(""));
        if (!ref) count = 0;
        else if (is_svg_element(ref, "symbol")) count = sum(1, children(ref, use_depth + 1));
        else count = sum(1, objects(ref, use_depth + 1));
    } else if (name == "g" || name == "a" || name == "svg") {
        count = sum(1, children(element, use_depth));
    } else if (name == "switch") {
        if (xmlNode* child = switch_choice(element, languages_)) count = sum(1, objects(child, use_depth));
    }
    counted_[element] = count;
    return count;
}

} // namespace formats::svg
