/*
 * Chooses the ruler units by trying each source in turn until one names a known unit. A source
 * that is missing or holds an unknown name answers nullopt, which lets the next one try. The
 * document is touched only if some source answered.
 */
#include "formats/svg_in/ruler_units.h"

#include <cctype>
#include <string_view>

#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"
#include "formats/svg_reader.h"

namespace formats {

// Matches exact lowercase names; px shares the ruler of pt. An empty name matches nothing.
std::optional<int16_t> ruler_units_named(std::string_view name)
{
    if (name == "mm") return kHostRulerMillimeters;
    if (name == "cm") return kHostRulerCentimeters;
    if (name == "in") return kHostRulerInches;
    if (name == "pt" || name == "px") return kHostRulerPoints;
    if (name == "pc") return kHostRulerPicas;
    return std::nullopt;
}

namespace svg {

namespace {

std::optional<int16_t> inkscape_units(const xmlNode* namedview)
{
    if (!namedview) return std::nullopt;
    auto units = attribute(namedview, "document-units", kInkscapeNs);
    return units ? ruler_units_named(trim(*units)) : std::nullopt;
}

std::optional<int16_t> width_units(const xmlNode* root)
{
    auto width = attribute(root, "width");
    if (!width) return std::nullopt;
    const std::string_view text = trim(*width);
    std::size_t i = text.size();
    while (i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]))) --i;
    // The letters at the end are the unit: "210mm" leaves "mm", while "210" and "100%" leave an
    // empty name and so no units.
    return ruler_units_named(text.substr(i));
}

} // namespace

void read_ruler_units(simhost::Document& document, const xmlNode* root, const xmlNode* namedview,
                      std::optional<int16_t> asked)
{
    if (!asked) asked = inkscape_units(namedview);
    if (!asked) asked = width_units(root);
    if (asked) document.set_ruler_units(*asked);
}

} // namespace svg

} // namespace formats
