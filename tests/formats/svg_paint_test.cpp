// Paint as the reader puts it into the document: colors with alpha, the
// opacities, and gradients placed on their art with stops of host colors.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "formats/svg_in/color_value.h"
#include "simhost/document/matrix.h"
#include "svg_fixture.h"

namespace {

using formats::svg::parse_color;

// One color string and what parse_color must make of it. Channels and alpha run from 0 to 1; for a
// string that must be refused the numbers are placeholders that are not compared.
struct ColorCase {
    const char* text;
    bool read;
    double r, g, b, alpha;
};

// A short hex digit is doubled, so the 8 of #f008 is 0x88, or 136/255, about 0.533. Hues wrap and
// take units: -120deg is 240, and at 25% lightness full saturation gives blue 0.5; 0.5turn is 180
// degrees, cyan. An alpha of 7 is held to 1. The last four must be refused: five hex digits, two
// arguments to rgba, a fifth argument to hsl, and an unknown angle unit.
const ColorCase kColors[] = {
    {"#f008", true, 1, 0, 0, 0x88 / 255.0},
    {"#FF000080", true, 1, 0, 0, 0x80 / 255.0},
    {"#0f0", true, 0, 1, 0, 1},
    {"rgba(0, 0, 255, 0.25)", true, 0, 0, 1, 0.25},
    {"rgb(255 0 0 / 50%)", true, 1, 0, 0, 0.5},
    {"rgba(100%, 0%, 0%, 1)", true, 1, 0, 0, 1},
    {"hsl(120, 100%, 50%)", true, 0, 1, 0, 1},
    {"hsla(240, 100%, 50%, 0.5)", true, 0, 0, 1, 0.5},
    {"hsl(0.5turn 100% 50% / 20%)", true, 0, 1, 1, 0.2},
    {"hsl(0 0% 50%)", true, 0.5, 0.5, 0.5, 1},
    {"hsl(-120deg, 100%, 25%)", true, 0, 0, 0.5, 1},
    {"transparent", true, 0, 0, 0, 0},
    {"rgba(0, 0, 255, 7)", true, 0, 0, 1, 1},
    {"#12345", false, 0, 0, 0, 0},
    {"rgba(1, 2)", false, 0, 0, 0, 0},
    {"hsl(120, 100%, 50%, 0.5, 1)", false, 0, 0, 0, 0},
    {"hsl(1foo, 100%, 50%)", false, 0, 0, 0, 0},
};

TEST(SvgColors, AlphaAndHslAreRead)
{
    for (const auto& c : kColors) {
        const auto color = parse_color(c.text);
        // Acceptance is compared in both directions, so a string that must be refused but is read
        // fails as well. As an ASSERT it ends the whole test, and the cases after it are not run.
        ASSERT_EQ(color.has_value(), c.read) << c.text;
        // A refused string has no color to look into, so the optional must not be dereferenced
        // below.
        if (!color) continue;
        EXPECT_NEAR(color->r, c.r, 1e-3) << c.text;
        EXPECT_NEAR(color->g, c.g, 1e-3) << c.text;
        EXPECT_NEAR(color->b, c.b, 1e-3) << c.text;
        EXPECT_NEAR(color->alpha, c.alpha, 1e-3) << c.text;
    }
}

// The three opacities are held apart on the art: opacity is for the object as a whole, fill and
// stroke for its two paints, so each row states all three and shows that one does not leak into
// another.
struct OpacityCase {
    const char* body; // the topmost object's element first
    double opacity, fill, stroke;
};

// A color's alpha is multiplied into the opacity of its paint: rgba alpha 0.5 with fill-opacity
// 0.5 gives 0.25, and #00f8 with stroke-opacity 0.5 gives about 0.267. Out of range values are
// clamped, 2 to 1 and -1 to 0, and an unreadable one counts as 1. In the group's row the topmost
// object is the group itself, which keeps its opacity 0.9 but not the fill-opacity, so fill stays
// 1.
const OpacityCase kOpacities[] = {
    {R"svg(<rect width="10" height="10" opacity="0.5"/>)svg", 0.5, 1, 1},
    {R"svg(<rect width="10" height="10" style="fill-opacity:25%"/>)svg", 1, 0.25, 1},
    {R"svg(<rect width="10" height="10" fill="rgba(255,0,0,0.5)" fill-opacity="0.5"/>)svg", 1, 0.25, 1},
    {R"svg(<rect width="10" height="10" stroke="#00f8" stroke-opacity="0.5"/>)svg", 1, 1, 0.5 * 0x88 / 255.0},
    {R"svg(<rect width="10" height="10" fill="transparent"/>)svg", 1, 0, 1},
    {R"svg(<g fill-opacity="0.4" opacity="0.9"><rect width="10" height="10"/></g>)svg", 0.9, 1, 1},
    {R"svg(<rect width="10" height="10" opacity="2" stroke-opacity="-1"/>)svg", 1, 1, 0},
    {R"svg(<rect width="10" height="10" opacity="half"/>)svg", 1, 1, 1},
};

TEST(SvgOpacity, EveryOpacityIsHeldByTheArt)
{
    for (const auto& c : kOpacities) {
        auto file = formats_test::read(c.body);
        const simhost::Art& art = formats_test::top(file);
        EXPECT_NEAR(art.transparency().opacity, c.opacity, 1e-6) << c.body;
        EXPECT_NEAR(art.transparency().fill_opacity, c.fill, 1e-6) << c.body;
        EXPECT_NEAR(art.transparency().stroke_opacity, c.stroke, 1e-6) << c.body;
    }
}

// The same group as in the table above, seen from its child: the 0.4 is passed down to the
// rectangle, while the 0.9 stays on the group. Were it copied to the child too, it would be
// applied twice, as 0.81.
TEST(SvgOpacity, AFillOpacityIsInheritedAnOpacityIsNot)
{
    auto file = formats_test::read(R"svg(<g fill-opacity="0.4" opacity="0.9"><rect width="10" height="10"/></g>)svg");
    const simhost::Art& group = formats_test::top(file);
    // Checked with ASSERT because the next lines follow first_child, which only makes sense for a
    // group.
    ASSERT_EQ(group.type, kHostGroupArt);
    EXPECT_FLOAT_EQ(group.first_child->transparency().fill_opacity, 0.4f);
    EXPECT_FLOAT_EQ(group.first_child->transparency().opacity, 1.0f);
}

// An element drawn as several objects (its stroke as an outline apart from
// the fill, the stroke before the fill, markers) is a group that holds the
// element's opacity, so it composes as one; its pieces are opaque.
TEST(SvgOpacity, AnElementInPiecesComposesAsOne)
{
    // Each body forces a split in its own way: a skew makes the stroke an outline of its own,
    // paint-order puts the stroke under the fill, and marker-mid adds a marker at the one inner
    // vertex, 10,0.
    const char* bodies[] = {
        R"svg(<rect width="10" height="10" fill="red" stroke="blue" stroke-width="4" opacity="0.5"
            transform="skewX(20)"/>)svg",
        R"svg(<rect width="10" height="10" fill="red" stroke="blue" stroke-width="4" opacity="0.5"
            paint-order="stroke"/>)svg",
        R"svg(<defs><marker id="m"><circle r="2"/></marker></defs>
            <path d="M0 0 L10 0 L20 0" stroke="blue" opacity="0.5" marker-mid="url(#m)"/>)svg",
    };
    for (const char* body : bodies) {
        auto file = formats_test::read(body);
        const simhost::Art& group = formats_test::top(file);
        ASSERT_EQ(group.type, kHostGroupArt) << body;
        EXPECT_FLOAT_EQ(group.transparency().opacity, 0.5f) << body;
        int pieces = 0;
        for (const simhost::Art* piece = group.first_child; piece; piece = piece->next, ++pieces)
            EXPECT_FLOAT_EQ(piece->transparency().opacity, 1.0f) << body;
        // Without this count a group with no children, or with the whole element as one child,
        // would pass the loop above.
        EXPECT_GE(pieces, 2) << body;
    }
}

// The page point of a point of the label (100 x 100 px, 75 pt, v upward).
HostPoint page(double x, double y) { return {static_cast<HostReal>(x * 0.75), static_cast<HostReal>(75 - y * 0.75)}; }

// The page points where a gradient color's ramp starts and ends (linear),
// or its circle's centre and its focal point (radial).
std::pair<HostPoint, HostPoint> ramp_ends(const HostGradientComponents& g)
{
    // The gradient's angles are in degrees, and hilite_angle is measured from the ramp's own
    // angle, so the two are added. All points are worked out in the gradient's own space first and
    // go through its matrix last.
    const double a = g.angle * M_PI / 180, ha = (g.angle + g.hilite_angle) * M_PI / 180;
    const HostPoint start = simhost::apply(g.matrix, g.origin);
    const HostPoint end = simhost::apply(
        g.matrix, {static_cast<HostReal>(g.origin.h + g.length * std::cos(a)),
                   static_cast<HostReal>(g.origin.v + g.length * std::sin(a))});
    // hilite_length is a share of the ramp's length, not a distance: 0.5 of a ramp 10 long puts
    // the focal point 5 from the origin.
    const double f = g.hilite_length * g.length;
    const HostPoint focal = simhost::apply(
        g.matrix, {static_cast<HostReal>(g.origin.h + f * std::cos(ha)), static_cast<HostReal>(g.origin.v + f * std::sin(ha))});
    // With no highlight, f is 0 and the second point is the ramp's end. That serves linear
    // gradients, and a radial one whose focal point is its centre also yields the ramp's end.
    return {start, g.hilite_length >= 0 && f != 0 ? focal : end};
}

// The defs and shape are joined into one file by the test; the expected points are page points
// from page(), so they test the gradient's geometry, its units and the element's transform
// together.
struct GradientCase {
    const char* what;
    const char* defs;
    const char* shape;
    int kind;        // kHostLinearGradient, kHostRadialGradient
    HostPoint first, second; // linear: the ramp's ends; radial: the centre, the focal point (or the ramp's end)
    simhost::GradientSpread spread;
    // The expected stop offsets after reading, each from 0 to 1 and none smaller than the one
    // before.
    std::vector<double> ramps;
};

// Worked examples: x2="50%" in user space is 50 of the page's 100 px. Under translate(20 30)
// scale(2) the ramp 0 to 10 lands on 20 to 40. rotate(90 0.5 0.5) takes (0,0) to (1,0) and (1,0)
// to (1,1), so the ramp runs down the right side. Offsets 0.2, 0.1, 120% become 0.2, 0.2, 1. A
// focal point at y 0 outside a circle of radius 10 round 50,50 is drawn in to 50,40. The line's
// box is 10 to 90, not widened by its stroke width.
const GradientCase kGradients[] = {
    {"the box's units by default", R"svg(<linearGradient id="g"><stop offset="0"/><stop offset="1" stop-color="#fff"/></linearGradient>)svg",
     R"svg(<rect x="10" y="20" width="80" height="40" fill="url(#g)"/>)svg", kHostLinearGradient, page(10, 20), page(90, 20),
     simhost::GradientSpread::pad, {0, 1}},
    {"user space", R"svg(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" x2="50%" y1="10" y2="10"><stop offset="0"/><stop offset="1"/></linearGradient>)svg",
     R"svg(<rect x="10" y="20" width="80" height="40" fill="url(#g)"/>)svg", kHostLinearGradient, page(0, 10), page(50, 10),
     simhost::GradientSpread::pad, {0, 1}},
    {"the element's transform", R"svg(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" x2="10"><stop offset="0"/><stop offset="1"/></linearGradient>)svg",
     R"svg(<rect transform="translate(20 30) scale(2)" width="10" height="10" fill="url(#g)"/>)svg", kHostLinearGradient,
     page(20, 30), page(40, 30), simhost::GradientSpread::pad, {0, 1}},
    {"gradientTransform", R"svg(<linearGradient id="g" gradientTransform="rotate(90 0.5 0.5)"><stop offset="0"/><stop offset="1"/></linearGradient>)svg",
     R"svg(<rect x="0" y="0" width="40" height="40" fill="url(#g)"/>)svg", kHostLinearGradient, page(40, 0), page(40, 40),
     simhost::GradientSpread::pad, {0, 1}},
    {"href: geometry near, stops and spread far",
     R"svg(<linearGradient id="base" spreadMethod="reflect"><stop offset="0.2"/><stop offset="0.1"/><stop offset="120%"/></linearGradient>
        <linearGradient id="g" href="#base" x1="0.5" x2="1"/>)svg",
     R"svg(<rect x="0" y="0" width="40" height="40" fill="url(#g)"/>)svg", kHostLinearGradient, page(20, 0), page(40, 0),
     simhost::GradientSpread::reflect, {0.2, 0.2, 1}},
    {"radial with a focal point", R"svg(<radialGradient id="g" cx="0.5" cy="0.5" r="0.5" fx="0.25" spreadMethod="repeat"><stop offset="0"/><stop offset="1"/></radialGradient>)svg",
     R"svg(<rect x="0" y="0" width="80" height="40" fill="url(#g)"/>)svg", kHostRadialGradient, page(40, 20), page(20, 20),
     simhost::GradientSpread::repeat, {0, 1}},
    {"radial: a focal point outside stands on the circle", R"svg(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="10" fx="50" fy="0"><stop offset="0"/><stop offset="1"/></radialGradient>)svg",
     R"svg(<rect width="100" height="100" fill="url(#g)"/>)svg", kHostRadialGradient, page(50, 50), page(50, 40),
     simhost::GradientSpread::pad, {0, 1}},
    {"a stroke's gradient spans the outline", R"svg(<linearGradient id="g"><stop offset="0"/><stop offset="1"/></linearGradient>)svg",
     R"svg(<line x1="10" y1="40" x2="90" y2="60" stroke="url(#g)" fill="none" stroke-width="4"/>)svg", kHostLinearGradient,
     page(10, 40), page(90, 40), simhost::GradientSpread::pad, {0, 1}},
};

TEST(SvgGradients, AreDocumentGradientsPlacedOnTheirArt)
{
    for (const auto& c : kGradients) {
        auto file = formats_test::read(std::string("<defs>") + c.defs + "</defs>" + c.shape);
        const simhost::Art& art = formats_test::top(file);
        const HostPathStyle& style = art.style;
        // The shapes in the table paint with one gradient; the line has fill="none", so its
        // gradient is found on the stroke.
        const HostColor& color = style.fill_paint ? style.fill.color : style.stroke.color;
        ASSERT_EQ(color.kind, kHostGradientColor) << c.what;
        // The color on the art carries only the placement and an id. Kind, spread and stops belong
        // to the document's gradient, which the id must lead to.
        const simhost::Gradient* gradient = file.document->gradients.find(color.c.gradient.gradient_id);
        ASSERT_NE(gradient, nullptr) << c.what;
        EXPECT_EQ(gradient->kind, c.kind) << c.what;
        EXPECT_EQ(gradient->spread, c.spread) << c.what;
        // The sizes must agree before the loop indexes both lists by the same i.
        ASSERT_EQ(gradient->stops.size(), c.ramps.size()) << c.what;
        for (std::size_t i = 0; i < c.ramps.size(); ++i) EXPECT_NEAR(gradient->stops[i].ramp, c.ramps[i], 1e-6) << c.what;
        // The ends are compared rather than the matrix, origin, length and angle, since different
        // combinations of those can place the same ramp.
        const auto [first, second] = ramp_ends(color.c.gradient);
        EXPECT_NEAR(first.h, c.first.h, 1e-3) << c.what;
        EXPECT_NEAR(first.v, c.first.v, 1e-3) << c.what;
        EXPECT_NEAR(second.h, c.second.h, 1e-3) << c.what;
        EXPECT_NEAR(second.v, c.second.v, 1e-3) << c.what;
    }
}

// The kind is what the fill's color must be when painted is true; for an unpainted fill it is not
// compared.
struct SolidCase {
    const char* what;
    const char* body;
    bool painted;
    HostColorKind kind;
};

// Where SVG paints a gradient as one color, or not at all.
const SolidCase kSolids[] = {
    {"one stop", R"svg(<linearGradient id="g"><stop offset="0.5" stop-color="#00f"/></linearGradient>)svg", true, kHostThreeColor},
    {"no stops", R"svg(<linearGradient id="g"/>)svg", false, kHostNoneColor},
    {"a ramp of no length: its last stop", R"svg(<linearGradient id="g" x2="0"><stop offset="0"/><stop offset="1" stop-color="device-cmyk(0 1 0 0)"/></linearGradient>)svg",
     true, kHostFourColor},
    {"an Inkscape swatch is its named color",
     R"svg(<linearGradient id="sw" inkscape:swatch="solid" inkscape:label="Brand" tessarion:spot="true"><stop offset="0" stop-color="#e4002b"/></linearGradient>
        <linearGradient id="g" href="#sw" x2="0.5"/>)svg",
     true, kHostCustomColor},
};

// One stop gives that stop's color. With x2="0" the ramp starts and ends at one point, so the last
// stop wins, and its device-cmyk value stays a four-ink color. The swatch is reached through href
// and comes out as a custom color although g sets an x2 of its own.
TEST(SvgGradients, OneColorWhereSvgPaintsOne)
{
    for (const auto& c : kSolids) {
        auto file = formats_test::read(std::string("<defs>") + c.body +
                                       R"svg(</defs><rect x="0" y="0" width="40" height="40" fill="url(#g)"/>)svg");
        const simhost::Art& art = formats_test::top(file);
        EXPECT_EQ(art.style->fill_paint != 0, c.painted) << c.what;
        if (c.painted) {
            EXPECT_EQ(art.style->fill.color.kind, c.kind) << c.what;
        }
    }
    // A box of no height gives a box-unit gradient nothing to span.
    auto flat = formats_test::read(R"svg(<defs><linearGradient id="g"><stop offset="0"/><stop offset="1"/></linearGradient></defs>
        <line x1="0" y1="10" x2="50" y2="10" stroke="url(#g)"/>)svg");
    // The line runs level at y 10, so its box is 50 by 0 and the stroke is left unpainted.
    EXPECT_EQ(formats_test::top(flat).style->stroke_paint, 0);
}

// The tessarion:stop-color attribute takes precedence over the plain stop-color beside it, which
// is how the first two stops become custom colors. The four stops cover a tinted spot,
// registration, process inks and RGB.
TEST(SvgGradients, StopsAreTheHostsOwnColors)
{
    auto file = formats_test::read(R"svg(<defs>
      <linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
        <stop offset="0" stop-color="#e4002b"/></linearGradient>
      <linearGradient id="g">
        <stop offset="0" stop-color="#e4002b" tessarion:stop-color="url(#pms)" tessarion:tint="60%"/>
        <stop offset="0.3" stop-color="#000" tessarion:stop-color="registration"/>
        <stop offset="0.6" stop-color="device-cmyk(0.1 0.2 0.3 0.4)" stop-opacity="0.5"/>
        <stop offset="1" stop-color="rgba(255,255,255,0.5)" style="stop-opacity:0.5"/>
      </linearGradient></defs>
      <rect width="40" height="40" fill="url(#g)"/>)svg");
    const HostColor& color = formats_test::top(file).style->fill.color;
    ASSERT_EQ(color.kind, kHostGradientColor);
    const simhost::Gradient& g = *file.document->gradients.find(color.c.gradient.gradient_id);
    ASSERT_EQ(g.stops.size(), 4u);
    const simhost::CustomColor* spot = file.document->custom_color(g.stops[0].color.c.custom.custom_id);
    ASSERT_EQ(g.stops[0].color.kind, kHostCustomColor);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->name, "PANTONE 185 C");
    EXPECT_FLOAT_EQ(g.stops[0].color.c.custom.tint, 0.6f);
    ASSERT_EQ(g.stops[1].color.kind, kHostCustomColor);
    EXPECT_TRUE(file.document->custom_color(g.stops[1].color.c.custom.custom_id)->registration);
    EXPECT_EQ(g.stops[2].color.kind, kHostFourColor);
    EXPECT_FLOAT_EQ(g.stops[2].color.c.four.black, 0.4f);
    EXPECT_FLOAT_EQ(g.stops[2].opacity, 0.5f);
    EXPECT_EQ(g.stops[3].color.kind, kHostThreeColor);
    // The alpha of the rgba color and the stop-opacity are multiplied: 0.5 times 0.5 is 0.25.
    EXPECT_FLOAT_EQ(g.stops[3].opacity, 0.25f);
    // The stops' inks are listed among the swatches, the gradient is not.
    bool process_listed = false;
    for (const auto& swatch : file.document->swatches()) {
        EXPECT_NE(swatch.color.kind, kHostGradientColor) << swatch.name;
        // The bound of 0.39 sits just under the third stop's black of 0.4, leaving room for
        // rounding while still telling that ink mix from others with less black.
        process_listed = process_listed || (swatch.color.kind == kHostFourColor && swatch.color.c.four.black > 0.39f);
    }
    EXPECT_TRUE(process_listed);
}

TEST(SvgGradients, OneDocumentGradientForEveryUseOfAnElement)
{
    auto file = formats_test::read(R"svg(<defs><linearGradient id="g"><stop offset="0"/><stop offset="1"/></linearGradient></defs>
      <rect width="10" height="10" fill="url(#g)"/><rect x="20" width="30" height="10" fill="url(#g)" stroke="url(#g)"/>)svg");
    // Three uses, two fills and a stroke, share one gradient. They can, because where it lies on
    // each object is kept in that object's color and not in the gradient.
    EXPECT_EQ(file.document->gradients.size(), 1u);
    // The topmost object is the rectangle drawn last, the one that uses the gradient for both its
    // fill and its stroke.
    const simhost::Art& second = formats_test::top(file);
    EXPECT_EQ(second.style->fill.color.c.gradient.gradient_id, second.style->stroke.color.c.gradient.gradient_id);
}

} // namespace

namespace {

// A case either expects exactly one warning containing the given text or, with a null, none.
struct WarningCase {
    const char* what;
    const char* body;
    const char* warning; // a part of the one warning expected, or null for none
};

// The quiet cases stand beside the loud ones to mark the limits: a swatch on text is one plain
// color and loses nothing, and fr="0" is the same as having no focal radius.
const WarningCase kWarnings[] = {
    {"a gradient on text", R"svg(<defs><linearGradient id="g"><stop offset="0"/><stop offset="1"/></linearGradient></defs>
      <text x="10" y="50" fill="url(#g)">Hi</text>)svg",
     "text painted with the gradient #g prints in its first stop's color"},
    {"a swatch on text is a color", R"svg(<defs><linearGradient id="g" inkscape:swatch="solid"><stop offset="0"/></linearGradient></defs>
      <text x="10" y="50" fill="url(#g)">Hi</text>)svg",
     nullptr},
    {"a focal radius", R"svg(<defs><radialGradient id="g" fr="0.2"><stop offset="0"/><stop offset="1"/></radialGradient></defs>
      <rect width="10" height="10" fill="url(#g)"/>)svg",
     "focal radius fr is not printed"},
    {"a stop-color that cannot be read", R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="nocolor"/><stop offset="1"/></linearGradient></defs>
      <rect width="10" height="10" fill="url(#g)"/>)svg",
     "stop-color cannot be read; the stop is black"},
    {"a gradient that prints as drawn", R"svg(<defs><radialGradient id="g" fr="0"><stop offset="0"/><stop offset="1"/></radialGradient></defs>
      <rect width="10" height="10" fill="url(#g)" opacity="0.5"/>)svg",
     nullptr},
};

} // namespace

TEST(SvgGradients, WhatDoesNotPrintAsDrawnIsWarnedAbout)
{
    for (const auto& c : kWarnings) {
        auto file = formats_test::read(c.body);
        if (!c.warning) {
            // The message after << is evaluated only when the check fails, that is when there is a
            // warning, so front() is not called on an empty list.
            EXPECT_TRUE(file.warnings.empty()) << c.what << ": " << formats::warning_text(file, file.warnings.front());
            continue;
        }
        // Exactly one warning is required: a second, unrelated one fails the case, and front()
        // below has something to return.
        ASSERT_EQ(file.warnings.size(), 1u) << c.what;
        EXPECT_NE(formats::warning_text(file, file.warnings.front()).find(c.warning), std::string::npos)
            << c.what << ": " << formats::warning_text(file, file.warnings.front());
    }
}
