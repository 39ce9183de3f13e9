/*
 * Decides from three attributes whether an element is drawn, and picks the child of a switch by
 * the same test. conditions_hold checks the attributes that are present and stops at the first
 * that fails; switch_choice runs it over the children in document order. List values are cut up by
 * items, whose views point into the attribute text, so that text has to outlive them.
 */
#include "formats/svg_in/conditions.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The items of a list parted by commas or white space.
std::vector<std::string_view> items(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one past the end so that the last item is closed as if a separator followed it; the i >
    // start test drops the empty piece between the comma and the space of "a, b".
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ',' || is_svg_space(text[i])) {
            if (i > start) out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

bool language_matches(std::string_view tags, const std::vector<std::string>& languages)
{
    for (std::string_view tag : items(tags)) {
        const std::string wanted = lowered(tag);
        for (const auto& language : languages) {
            const std::string mine = lowered(trim(language));
            if (mine.empty()) continue;
            // With mine "en", the tag "en-gb" passes because '-' follows the prefix, while "eng"
            // does not; the size test keeps that index inside wanted.
            if (wanted == mine || (wanted.size() > mine.size() && wanted.starts_with(mine) && wanted[mine.size()] == '-'))
                return true;
        }
    }
    return false;
}

// The SVG 1.1 feature strings of what the reader prints as drawn.
bool features_supported(std::string_view features)
{
    static const std::unordered_set<std::string_view> supported = {
        "SVG-static",       "CoreAttribute",    "Structure",        "BasicStructure",
        "ContainerAttribute", "ConditionalProcessing", "Image",     "Style",
        "ViewportAttribute", "Shape",           "Text",             "BasicText",
        "PaintAttribute",   "BasicPaintAttribute", "GraphicsAttribute", "BasicGraphicsAttribute",
        "Marker",           "Clip",             "BasicClip",        "XlinkAttribute",
        "Hyperlinking"};
    constexpr std::string_view prefix = "http://www.w3.org/TR/SVG11/feature#";
    const auto list = items(features);
    if (list.empty()) return false;
    return std::all_of(list.begin(), list.end(), [&](std::string_view feature) {
        return feature.starts_with(prefix) && supported.contains(feature.substr(prefix.size()));
    });
}

} // namespace

bool conditions_hold(const xmlNode* element, const std::vector<std::string>& languages)
{
    // Presence alone decides here, whatever the value. For the other two an absent attribute
    // passes and an empty one fails, as items then gives nothing to match.
    if (attribute(element, "requiredExtensions")) return false;
    if (auto features = attribute(element, "requiredFeatures"); features && !features_supported(*features))
        return false;
    if (auto tags = attribute(element, "systemLanguage"); tags && !language_matches(*tags, languages)) return false;
    return true;
}

xmlNode* switch_choice(const xmlNode* switch_element, const std::vector<std::string>& languages)
{
    for (xmlNode* child = switch_element->children; child; child = child->next)
    {
        if (!is_svg_element(child)) continue;
        // Descriptions are no choice; anything else a switch may hold is.
        const std::string_view name = local_name(child);
        // Without this skip a title placed first, having no conditions to fail, would be chosen
        // over the graphics after it.
        if (name == "title" || name == "desc" || name == "metadata") continue;
        if (conditions_hold(child, languages)) return child;
    }
    return nullptr;
}

} // namespace formats::svg
