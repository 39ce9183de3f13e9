#include "formats/svg_in/paint_servers.h"

#include <unordered_set>

#include "formats/svg_in/element_error.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

bool is_gradient(const xmlNode* node)
{
    return is_svg_element(node, "linearGradient") || is_svg_element(node, "radialGradient");
}

bool is_swatch(const xmlNode* node)
{
    if (is_svg_element(node, "solidColor") || is_svg_element(node, "solidcolor")) return true;
    return is_gradient(node) && (attribute(node, "swatch", kInkscapeNs) || attribute(node, "paint", kOsbNs));
}

// Walks a reference chain: the element named id, then the one its href
// names, and so on.  Stops when visit(id, element) answers true (and
// answers true), at a missing element or at one the chain has passed.
template <class Visit>
bool walk_reference_chain(const FileIndex& index, std::string id, xmlNode* element, Visit visit)
{
    std::unordered_set<xmlNode*> seen;
    while (!visit(id, element)) {
        if (!element || !seen.insert(element).second) return false;
        auto next = href(element);
        if (!next) return false;
        id = referenced_id(*next);
        element = index.element_by_id(id);
    }
    return true;
}

} // namespace

void PaintServers::add_swatches()
{
    for (xmlNode* node : index_.elements())
        if (is_swatch(node)) add_swatch(node);
}

void PaintServers::add_swatch(xmlNode* node)
{
    std::optional<ColorValue> color = ColorValue{};
    if (!is_gradient(node)) {
        color = own_color(node, true);
    } else if (xmlNode* stop = first_stop(node)) {
        color = own_color(stop, false);
    }
    if (!color) fail(node, "the swatch's color cannot be read");
    const std::string name = attribute(node, "label", kInkscapeNs).value_or(attribute(node, "id").value_or(""));
    const HostColor host = swatches_.add_named(name, *color, flag_attribute(node, "spot", kTessarionNs));
    if (auto id = attribute(node, "id")) named_colors_.emplace(*id, host);
}

bool PaintServers::resolve(const PaintValue& paint, HostColor& color) const
{
    switch (paint.kind) {
    case PaintValue::Kind::None:
    case PaintValue::Kind::Inherit:
    case PaintValue::Kind::CurrentColor: return false;
    case PaintValue::Kind::Registration: color = document_.registration_color(); return true;
    case PaintValue::Kind::Color: color = host_color(paint.color); return true;
    case PaintValue::Kind::Url: break;
    }
    xmlNode* target = index_.element_by_ref(paint.id);
    if (auto named = named_color_along(paint.id, target)) {
        color = *named;
        return true;
    }
    if (auto stop = gradient_color(target)) {
        color = host_color(*stop);
        return true;
    }
    // A pattern or a missing element takes the fallback.
    if (paint.has_fallback) {
        color = host_color(paint.color);
        return true;
    }
    return false;
}

bool PaintServers::use(const PaintValue& paint, HostColor& color)
{
    const bool painted = resolve(paint, color);
    if (painted) swatches_.note_use(color);
    return painted;
}

// Inkscape paints with a gradient of its own that links to the swatch: the
// swatch anywhere along the links is the color.
std::optional<HostColor> PaintServers::named_color_along(const std::string& id, xmlNode* element) const
{
    std::optional<HostColor> found;
    walk_reference_chain(index_, id, element, [&](const std::string& link_id, xmlNode*) {
        if (auto named = named_colors_.find(link_id); named != named_colors_.end()) found = named->second;
        return found.has_value();
    });
    return found;
}

std::optional<ColorValue> PaintServers::gradient_color(xmlNode* element) const
{
    if (!element || !is_gradient(element)) return std::nullopt;
    xmlNode* stop = first_stop(element);
    return stop ? own_color(stop, false) : std::nullopt;
}

// The first stop of a gradient: its own, else the first of those it links to.
xmlNode* PaintServers::first_stop(xmlNode* gradient) const
{
    xmlNode* stop = nullptr;
    walk_reference_chain(index_, {}, gradient, [&](const std::string&, xmlNode* element) {
        for (xmlNode* c = element ? element->children : nullptr; c && !stop; c = c->next)
            if (is_svg_element(c, "stop")) stop = c;
        return stop != nullptr;
    });
    return stop;
}

// The color a gradient stop or solid color gives, from its properties.
std::optional<ColorValue> PaintServers::own_color(xmlNode* node, bool solid) const
{
    Style style;
    cascade_.apply(node, style);
    const std::string& value = solid ? style.solid_color : style.stop_color;
    if (value.empty()) return ColorValue{};
    if (trim(value) == "currentColor") return style.color;
    return parse_color(value);
}

} // namespace formats::svg
