/*
 * Builds art straight into a document and reads it back. The art builders have the document make
 * an object, set what it needs and pass it to put, which links it into the tree or throws. Without
 * a container the target is the document's current layer, so the order of calls decides both the
 * layer and the paint order. Styles are variations on default_style, and the two label builders
 * combine the smaller builders and collect the objects they made in a Label. The functions at the
 * end walk the tree and change nothing.
 */
#include "simhost/fixtures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "simhost/document/geometry.h"
#include "simhost/document/placed_data.h"
#include "simhost/document/selection.h"
#include "simhost/document/text_data.h"

namespace simhost::fixtures {

namespace {

// Puts new art on top of the current layer, or on top inside container.
Art& put(Document& document, Art& art, Art* container)
{
    const HostErr error = container ? document.place(art, kHostPlaceInsideOnTop, container)
                                    : document.place(art, kHostPlaceAboveAll, nullptr);
    // Any nonzero code becomes an exception, since the builders answer a reference and have no
    // other way to report that the art found no place.
    if (error) throw std::logic_error("fixtures: cannot place art there");
    return art;
}

// Both control points lie on the anchor, so the sides that meet here are straight. The order is
// anchor, incoming control point, outgoing control point, corner flag.
HostPathSegment corner(HostReal h, HostReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

} // namespace

// ---- Colors --------------------------------------------------------------------

HostColor cmyk(HostReal cyan, HostReal magenta, HostReal yellow, HostReal black)
{
    HostColor c{};
    c.kind = kHostFourColor;
    c.c.four = {cyan, magenta, yellow, black};
    return c;
}

HostColor gray(HostReal value)
{
    HostColor c{};
    c.kind = kHostGrayColor;
    c.c.gray.gray = value;
    return c;
}

HostColor rgb(HostReal red, HostReal green, HostReal blue)
{
    HostColor c{};
    c.kind = kHostThreeColor;
    c.c.three = {red, green, blue};
    return c;
}

HostColor no_color()
{
    HostColor c{};
    c.kind = kHostNoneColor;
    return c;
}

HostColor registration(const Document& document) { return document.registration_color(); }

HostColor add_spot_color(Document& document, const std::string& name, HostFourComponents alternate, HostReal tint)
{
    const uint32_t id = document.add_custom_color({name, alternate, false});
    HostColor c{};
    c.kind = kHostCustomColor;
    c.c.custom = {id, 1};
    // Must come before the tint is set, or the swatch would take the caller's tint.
    add_swatch(document, name, c);
    c.c.custom.tint = tint;
    return c;
}

void add_swatch(Document& document, const std::string& name, const HostColor& color)
{
    document.swatches().push_back({name, color});
}

// ---- Styles --------------------------------------------------------------------

HostPathStyle default_style()
{
    // Made once, on the first call, by asking a throwaway document for a new path. The style is
    // copied out before that document goes, and later calls copy the kept one.
    static const HostPathStyle style = [] {
        Document scratch;
        return scratch.make(kHostPathArt).style;
    }();
    return style;
}

HostPathStyle stroked(HostReal width, const HostColor& color)
{
    HostPathStyle s = default_style();
    s.stroke_paint = true;
    s.stroke.color = color;
    s.stroke.width = width;
    return s;
}

HostPathStyle filled(const HostColor& color)
{
    HostPathStyle s = default_style();
    s.fill_paint = true;
    s.fill.color = color;
    return s;
}

HostPathStyle filled_and_stroked(const HostColor& fill, const HostColor& stroke, HostReal width)
{
    // The stroke, its paint flag included, is already set by stroked; only the fill is added.
    HostPathStyle s = stroked(width, stroke);
    s.fill_paint = true;
    s.fill.color = fill;
    return s;
}

// ---- Art -----------------------------------------------------------------------

Art& add_rect(Document& document, const HostRect& r, const HostPathStyle& style, Art* container)
{
    Art& art = document.make(kHostPathArt);
    art.segments = {corner(r.left, r.top), corner(r.left, r.bottom), corner(r.right, r.bottom),
                    corner(r.right, r.top)};
    // The flag supplies the fourth side, from (right, top) back to (left, top), so the first
    // corner is not repeated.
    art.closed = true;
    art.style = style;
    return put(document, art, container);
}

Art& add_polygon(Document& document, const std::vector<HostPoint>& anchors, bool closed, const HostPathStyle& style,
                 Art* container)
{
    Art& art = document.make(kHostPathArt);
    // An empty list leaves a path without segments, which is still placed. For a closed path the
    // last side comes from the flag, as in add_rect.
    for (HostPoint p : anchors) art.segments.push_back(corner(p.h, p.v));
    art.closed = closed;
    art.style = style;
    return put(document, art, container);
}

Art& add_curve(Document& document, HostPoint p0, HostPoint p1, HostPoint p2, HostPoint p3, const HostPathStyle& style,
               Art* container)
{
    Art& art = document.make(kHostPathArt);
    // The outer control points, before p0 and after p3, rest on their anchors; only p1 and p2
    // shape the curve.
    art.segments = {{p0, p0, p1, false}, {p3, p2, p3, false}};
    art.closed = false;
    art.style = style;
    return put(document, art, container);
}

Art& add_oval(Document& document, const HostRect& box, const HostPathStyle& style, Art* container)
{
    // Four curves with the usual circle constant, from the top, running
    // through the left, the bottom and the right.
    constexpr HostReal k = 0.5522847498f;
    const HostReal cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Control points lie k times the half axis from their anchor. A box 200 wide and 100 high
    // gives kx about 55.2 and ky about 27.6. Top must be above bottom, or ky turns negative.
    const HostReal kx = (box.right - box.left) / 2 * k, ky = (box.top - box.bottom) / 2 * k;
    Art& art = document.make(kHostPathArt);
    // Each incoming control point faces the previous anchor and each outgoing one the next. With
    // that box at the origin, the first curve leaves (100, 100) towards (44.8, 100) and reaches
    // (0, 50) from (0, 77.6).
    art.segments = {
        {{cx, box.top}, {cx + kx, box.top}, {cx - kx, box.top}, false},
        {{box.left, cy}, {box.left, cy + ky}, {box.left, cy - ky}, false},
        {{cx, box.bottom}, {cx - kx, box.bottom}, {cx + kx, box.bottom}, false},
        {{box.right, cy}, {box.right, cy - ky}, {box.right, cy + ky}, false},
    };
    art.closed = true;
    art.style = style;
    return put(document, art, container);
}

Art& add_group(Document& document, Art* container) { return put(document, document.make(kHostGroupArt), container); }

Art& add_compound_path(Document& document, Art* container)
{
    return put(document, document.make(kHostCompoundPathArt), container);
}

Art& add_group_of_rects(Document& document, const std::vector<HostRect>& rects, const HostPathStyle& style,
                        Art* container)
{
    Art& group = add_group(document, container);
    // Each rectangle goes on top inside the group, so the list's order is the paint order, back to
    // front.
    for (const HostRect& r : rects) add_rect(document, r, style, &group);
    return group;
}

Art& add_text(Document& document, Art* container)
{
    Art& art = put(document, document.make(kHostTextArt), container);
    make_text(document, art);
    return art;
}

Art& add_placed(Document& document, const HostRect& rect, const std::string& href, Art* container)
{
    Art& art = document.make(kHostPlacedArt);
    auto placed = std::make_shared<PlacedData>();
    placed->href = href;
    placed->width = rect.right - rect.left;
    placed->height = rect.top - rect.bottom;
    // Scales the unit square to the rectangle's size and moves it to the left bottom corner. Left
    // 10, top 70, right 110, bottom 20 gives {100, 0, 0, 50, 10, 20}.
    placed->matrix = {placed->width, 0, 0, placed->height, rect.left, rect.bottom};
    art.set_placed(std::move(placed));
    return put(document, art, container);
}

Art& add_plugin_object(Document& document, const HostRect& rect, Art* container)
{
    Art& art = document.make(kHostPluginArt);
    Art& result = document.make(kHostGroupArt);
    Art& shown = document.make(kHostPathArt);
    shown.segments = {corner(rect.left, rect.top), corner(rect.left, rect.bottom), corner(rect.right, rect.bottom),
                      corner(rect.right, rect.top)};
    shown.closed = true;
    shown.style = filled();
    // The result art lies outside the layers' trees: link it under its group
    // by hand.
    shown.parent = &result;
    // An only child is both the first and the last, so both ends of the list must name it.
    result.first_child = result.last_child = &shown;
    art.set_result(&result);
    // Only the plug-in object itself goes into the tree; the result group is reached through it.
    return put(document, art, container);
}

// ---- Attributes and layers -------------------------------------------------------

Art& select(Art& art)
{
    Document::set_selected(art, true);
    return art;
}

Art& deselect(Art& art)
{
    Document::set_selected(art, false);
    return art;
}

Art& lock(Art& art)
{
    // Sets the bit on this object alone: the members of a group keep their own attributes.
    art.attributes |= kHostArtLocked;
    return art;
}

Art& hide(Art& art)
{
    art.attributes |= kHostArtHidden;
    return art;
}

void deselect_all(Document& document)
{
    document.deselect_all();
    // Clears the bit in each visited object's own attributes, leaving the other bits as they are.
    document.for_each([](Art& art) { art.attributes &= ~kHostArtSelected; });
}

Layer& add_layer(Document& document, const std::string& name) { return document.add_layer(name); }

Layer& add_locked_layer(Document& document, const std::string& name)
{
    Layer& layer = document.add_layer(name);
    layer.locked = true;
    return layer;
}

Layer& add_hidden_layer(Document& document, const std::string& name)
{
    Layer& layer = document.add_layer(name);
    layer.hidden = true;
    return layer;
}

namespace {

Art& add_rect_on_new_layer(Document& document, const HostRect& rect, bool locked)
{
    Layer& layer = document.add_layer(locked ? "Locked layer" : "Hidden layer");
    // Goes in while the new layer is current and before its flag is set.
    Art& art = add_rect(document, rect);
    (locked ? layer.locked : layer.hidden) = true;
    // Without this, art added next would land on the locked or hidden layer. The first layer is
    // chosen even if another was current before the call.
    document.set_current_layer(*document.layers().front());
    return art;
}

} // namespace

Art& add_rect_on_locked_layer(Document& document, const HostRect& rect)
{
    return add_rect_on_new_layer(document, rect, true);
}

Art& add_rect_on_hidden_layer(Document& document, const HostRect& rect)
{
    return add_rect_on_new_layer(document, rect, false);
}

// ---- The label -----------------------------------------------------------------

Label add_label(Document& document, const LabelSpec& spec)
{
    Label label;
    label.die_rect = spec.die;
    // With no stroke the die is an unpainted path, which still has its outline.
    HostPathStyle die_style = spec.die_stroke > 0 ? stroked(spec.die_stroke, document.registration_color())
                                                  : default_style();
    label.die = &add_rect(document, spec.die, die_style);
    label.objects.push_back(label.die);
    if (spec.art) {
        const HostRect& d = spec.die;
        const HostReal w = d.right - d.left, h = d.top - d.bottom;
        // Everything well inside the die, so the die's stroke is the outer edge.
        auto inset = [&](HostReal l, HostReal t, HostReal r, HostReal b) {
            // Fractions run from the die's left bottom corner, so t is larger than b. In the
            // default die, inset(0.05, 0.9, 0.95, 0.1) is left 110, top 290, right 290, bottom
            // 210.
            return HostRect{d.left + l * w, d.bottom + t * h, d.left + r * w, d.bottom + b * h};
        };
        label.background = &add_rect(document, inset(0.05f, 0.9f, 0.95f, 0.1f), filled(cmyk(0.1f, 0, 0, 0)));
        label.oval = &add_oval(document, inset(0.1f, 0.8f, 0.4f, 0.2f), filled(cmyk(0, 1, 1, 0)));
        label.group = &add_group_of_rects(document, {inset(0.5f, 0.8f, 0.9f, 0.6f), inset(0.5f, 0.5f, 0.9f, 0.3f)},
                                          filled(cmyk(0, 0, 0, 1)));
        // The compound path has to exist first, as both rectangles are placed inside it; the
        // second lies within the first.
        label.compound = &add_compound_path(document);
        add_rect(document, inset(0.45f, 0.85f, 0.92f, 0.15f), filled(cmyk(1, 0, 0, 0)), label.compound);
        add_rect(document, inset(0.47f, 0.83f, 0.9f, 0.17f), filled(cmyk(1, 0, 0, 0)), label.compound);
        // Only top-level objects are listed. When spec.art is false, these four pointers stay
        // null.
        label.objects.insert(label.objects.end(), {label.background, label.oval, label.group, label.compound});
    }
    if (spec.select)
        for (Art* art : label.objects) select(*art);
    return label;
}

Label add_generated_label(Document& document, int paths, const HostRect& die)
{
    LabelSpec spec;
    spec.die = die;
    spec.art = false;
    Label label = add_label(document, spec);
    // The smallest square grid that holds all paths: 10 paths give 4 columns, filled 4, 4 and 2.
    // The lower bound of 1 keeps the divisions below from dividing by zero when paths is 0.
    const int per_row = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(paths)))));
    const HostReal w = (die.right - die.left) / per_row, h = (die.top - die.bottom) / per_row;
    for (int i = 0; i < paths; ++i) {
        // Cells fill from the left, rows from the bottom up. With 10 paths in the default die a
        // cell is 50 by 25, so path 5 starts at left 50, bottom 25.
        const HostReal left = die.left + (i % per_row) * w, bottom = die.bottom + (i / per_row) * h;
        // A margin of a tenth of the cell on each side keeps neighbours apart. Black steps from 0
        // to 0.9 and starts again every ten paths.
        Art& art = add_rect(document, {left + w * 0.1f, bottom + h * 0.9f, left + w * 0.9f, bottom + h * 0.1f},
                            filled(cmyk(0, 0, 0, static_cast<HostReal>(i % 10) / 10)));
        select(art);
        label.objects.push_back(&art);
    }
    return label;
}

// ---- Looking at a document -------------------------------------------------------

std::vector<Art*> all_art(Document& document)
{
    std::vector<Art*> found;
    for_each_with_attributes(document, [&](Art& art, int32_t) { found.push_back(&art); });
    return found;
}

int count_art(Document& document, HostArtType type)
{
    int n = 0;
    for_each_with_attributes(document, [&](Art& art, int32_t) {
        if (type == kHostAnyArt || art.type == type) ++n;
    });
    return n;
}

std::vector<Art*> selected_art(Document& document)
{
    std::vector<Art*> found;
    for_each_with_attributes(document, [&](Art& art, int32_t attributes) {
        // Tests the attributes the walk hands over, not the object's own field.
        if (attributes & kHostArtSelected) found.push_back(&art);
    });
    return found;
}

std::vector<Art*> top_level(Document& document)
{
    std::vector<Art*> found;
    // Follows the siblings only, so the members of groups are not listed.
    for (Art* art = document.current_layer().root->first_child; art; art = art->next) found.push_back(art);
    return found;
}

HostRect bounds(const Art& art, int32_t options)
{
    HostRect r{};
    // On an error a fresh zero rectangle is answered, whatever r holds by then. The caller cannot
    // tell this from a real empty rectangle at the origin.
    if (art_bounds(art, nullptr, options, &r)) return HostRect{};
    return r;
}

} // namespace simhost::fixtures
