// Gradients as the document's own: linearGradient and radialGradient with
// their attributes and stops gathered along href links, placed on the art
// they paint as SVG places them (objectBoundingBox or userSpaceOnUse, then
// gradientTransform), their stops' colors the host's colors.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "formats/svg_in/length.h"
#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/transform_list.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

bool is_linear(const xmlNode* node) { return is_svg_element(node, "linearGradient"); }
bool is_radial(const xmlNode* node) { return is_svg_element(node, "radialGradient"); }

// The gradient and those it links to, nearest first; a loop ends it.
std::vector<xmlNode*> gradient_chain(const FileIndex& index, xmlNode* first)
{
    std::vector<xmlNode*> chain;
    std::unordered_set<xmlNode*> seen;
    for (xmlNode* node = first; node && (is_linear(node) || is_radial(node)) && seen.insert(node).second;) {
        chain.push_back(node);
        auto next = href(node);
        node = next ? index.element_by_ref(*next) : nullptr;
    }
    return chain;
}

// An attribute from the nearest element along the chain that has it; the
// geometry of one kind is not taken from a gradient of the other.
std::optional<std::string> chained(const std::vector<xmlNode*>& chain, const char* name, bool geometry)
{
    for (xmlNode* node : chain) {
        if (geometry && is_linear(node) != is_linear(chain.front())) continue;
        if (auto value = attribute(node, name)) return value;
    }
    return std::nullopt;
}

// The stops of the nearest element along the chain that has any.
std::vector<xmlNode*> chained_stops(const std::vector<xmlNode*>& chain)
{
    for (xmlNode* node : chain) {
        std::vector<xmlNode*> stops;
        for (xmlNode* c = node->children; c; c = c->next)
            if (is_svg_element(c, "stop")) stops.push_back(c);
        if (!stops.empty()) return stops;
    }
    return {};
}

double degrees(double y, double x) { return std::atan2(y, x) * 180 / std::numbers::pi; }

// A number or percentage 0..1 (a stop's offset, our own tint).
std::optional<double> fraction(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    auto length = parse_length(trim(*text));
    if (!length || (length->unit != Unit::None && length->unit != Unit::Percent)) return std::nullopt;
    const double v = length->unit == Unit::Percent ? length->value / 100 : length->value;
    return std::clamp(v, 0.0, 1.0);
}

HostMatrix host_matrix(const Affine& m)
{
    return {static_cast<HostReal>(m.a), static_cast<HostReal>(m.b), static_cast<HostReal>(m.c),
            static_cast<HostReal>(m.d), static_cast<HostReal>(m.e), static_cast<HostReal>(m.f)};
}

} // namespace

bool PaintServers::is_blend(const PaintValue& paint) const
{
    if (paint.kind != PaintValue::Kind::Url) return false;
    xmlNode* target = index_.element_by_ref(paint.id);
    return target && (is_linear(target) || is_radial(target)) && !named_color_along(paint.id, target);
}

bool PaintServers::use_on(const PaintValue& paint, const ArtFrame& frame, HostColor& color)
{
    if (paint.kind != PaintValue::Kind::Url) return use(paint, color);
    xmlNode* target = index_.element_by_ref(paint.id);
    if (!target || !(is_linear(target) || is_radial(target)) || named_color_along(paint.id, target))
        return use(paint, color);

    const std::vector<xmlNode*> chain = gradient_chain(index_, target);
    const uint32_t id = document_gradient(target, chain);
    const simhost::Gradient* gradient = document_.gradients.find(id);
    if (!gradient) return false; // no stops: nothing is painted
    for (const auto& stop : gradient->stops) swatches_.note_use(stop.color);
    if (gradient->stops.size() == 1) {
        color = gradient->stops.front().color;
        return true;
    }

    // The gradient's space: the box's, or the user space of the art.
    const bool user_space = trim(chained(chain, "gradientUnits", false).value_or("")) == "userSpaceOnUse";
    const double box_w = frame.right - frame.left, box_h = frame.bottom - frame.top;
    // A box with no area gives the gradient nothing to span: SVG paints nothing.
    if (!user_space && (box_w <= 0 || box_h <= 0)) return false;
    Affine space = frame.ctm;
    if (!user_space) space = space.after(Affine{box_w, 0, 0, box_h, frame.left, frame.top});
    if (auto text = chained(chain, "gradientTransform", false)) {
        Affine t;
        std::string error;
        if (parse_transform(*text, t, error)) space = space.after(t);
    }
    // A coordinate: a fraction of the box, or user units (a percentage of the viewport).
    const double diagonal = std::hypot(frame.viewport_width, frame.viewport_height) / std::numbers::sqrt2;
    auto coordinate = [&](const char* name, const char* fallback, double percent_of) {
        auto length = parse_length(trim(chained(chain, name, true).value_or(fallback)));
        if (!length) length = parse_length(fallback);
        if (!user_space) return length->unit == Unit::Percent ? length->value / 100 : length->value;
        return to_px(*length, frame.font_size, percent_of);
    };

    HostGradientComponents g{};
    g.gradient_id = id;
    g.matrix = host_matrix(space);
    if (gradient->kind == kHostLinearGradient) {
        const double x1 = coordinate("x1", "0%", frame.viewport_width), y1 = coordinate("y1", "0%", frame.viewport_height);
        const double x2 = coordinate("x2", "100%", frame.viewport_width), y2 = coordinate("y2", "0%", frame.viewport_height);
        const double length = std::hypot(x2 - x1, y2 - y1);
        // A ramp of no length paints with its last stop.
        if (length == 0) {
            color = gradient->stops.back().color;
            return true;
        }
        g.origin = {static_cast<HostReal>(x1), static_cast<HostReal>(y1)};
        g.angle = static_cast<HostReal>(degrees(y2 - y1, x2 - x1));
        g.length = static_cast<HostReal>(length);
    } else {
        const double cx = coordinate("cx", "50%", frame.viewport_width), cy = coordinate("cy", "50%", frame.viewport_height);
        const double r = coordinate("r", "50%", diagonal);
        if (r <= 0) {
            color = gradient->stops.back().color;
            return true;
        }
        if (auto fr = chained(chain, "fr", true); fr && parse_length(trim(*fr)) && parse_length(trim(*fr))->value != 0)
            warn(target, "its focal radius fr is not printed: the ramp starts from the focal point");
        const double fx = chained(chain, "fx", true) ? coordinate("fx", "50%", frame.viewport_width) : cx;
        const double fy = chained(chain, "fy", true) ? coordinate("fy", "50%", frame.viewport_height) : cy;
        g.origin = {static_cast<HostReal>(cx), static_cast<HostReal>(cy)};
        g.length = static_cast<HostReal>(r);
        // A focal point outside the circle is drawn on it, as SVG 1.1 says.
        g.hilite_length = static_cast<HostReal>(std::min(1.0, std::hypot(fx - cx, fy - cy) / r));
        g.hilite_angle = g.hilite_length > 0 ? static_cast<HostReal>(degrees(fy - cy, fx - cx)) : 0;
    }
    color = HostColor{};
    color.kind = kHostGradientColor;
    color.c.gradient = g;
    return true;
}

// The document's gradient for an element: made on first use.  0 when the
// element has no stops along its chain.
uint32_t PaintServers::document_gradient(xmlNode* gradient, const std::vector<xmlNode*>& chain)
{
    if (auto found = gradient_ids_.find(gradient); found != gradient_ids_.end()) return found->second;
    simhost::Gradient made;
    made.name = attribute(gradient, "id").value_or("");
    made.kind = is_linear(gradient) ? kHostLinearGradient : kHostRadialGradient;
    const std::string spread(trim(chained(chain, "spreadMethod", false).value_or("pad")));
    made.spread = spread == "reflect"  ? simhost::GradientSpread::reflect
                  : spread == "repeat" ? simhost::GradientSpread::repeat
                                       : simhost::GradientSpread::pad;
    double last = 0;
    for (xmlNode* stop : chained_stops(chain)) {
        double opacity = 1;
        auto color = stop_host_color(stop, opacity);
        if (!color) {
            // CSS drops a value it cannot read: the stop keeps the initial black.
            warn(stop, "its stop-color cannot be read; the stop is black");
            color = host_color(ColorValue{});
        }
        // Offsets never go back: a stop before the last one stands on it.
        last = std::max(last, fraction(attribute(stop, "offset")).value_or(0));
        made.stops.push_back({static_cast<HostReal>(last), *color, static_cast<HostReal>(opacity)});
    }
    const uint32_t id = made.stops.empty() ? 0 : document_.gradients.add(std::move(made));
    gradient_ids_.emplace(gradient, id);
    return id;
}

// A stop's color as the host's, and its opacity (stop-opacity times the
// color's alpha).  Our own tessarion:stop-color names an ink a stop-color
// cannot: registration, or a spot swatch by url(#id), at tessarion:tint.
std::optional<HostColor> PaintServers::stop_host_color(xmlNode* stop, double& opacity) const
{
    Style style;
    cascade_.apply(stop, style);
    opacity = style.stop_opacity;
    if (auto ink = attribute(stop, "stop-color", kTessarionNs)) {
        auto paint = parse_paint(*ink);
        std::optional<HostColor> color;
        if (paint && paint->kind == PaintValue::Kind::Registration) color = document_.registration_color();
        if (paint && paint->kind == PaintValue::Kind::Url)
            if (auto named = named_colors_.find(paint->id); named != named_colors_.end()) color = named->second;
        if (paint && paint->kind == PaintValue::Kind::Color) color = host_color(paint->color);
        if (color) {
            if (color->kind == kHostCustomColor)
                color->c.custom.tint = static_cast<HostReal>(fraction(attribute(stop, "tint", kTessarionNs)).value_or(1));
            return color;
        }
    }
    auto color = own_color(stop, false);
    if (!color) return std::nullopt;
    opacity *= color->alpha;
    return host_color(*color);
}

} // namespace formats::svg
