// The one walk every plate writer draws through: what it shows a writer, in
// which order, and the paint it resolves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/out/plate_walk.h"
#include "simhost/document/new_art.h"
#include "svg_fixture.h"

namespace {

using formats::Ink;

// The names appear word for word in the expected lists below, so changing one here changes what
// the tests compare. The switch has no default, which lets a compiler that checks enum switches
// point out a kind added later.
const char* kind_name(Ink::Kind kind)
{
    switch (kind) {
    case Ink::Kind::None: return "none";
    case Ink::Kind::Process: return "process";
    case Ink::Kind::Registration: return "registration";
    case Ink::Kind::Spot: return "spot";
    }
    // Reached when the value matches none of the cases above; the odd mark then shows up in a
    // failed comparison instead of passing for a real kind.
    return "?";
}

// Reads the kind of ink alone and not the painted flag, so "none" stands both for a part that
// isn't painted and for one whose color resolves to no ink. PaintedStyleTest tells those two
// apart.
std::string paint_text(const formats::PaintedStyle& paint)
{
    return std::string("fill ") + kind_name(paint.fill.ink.kind) + ", stroke " + kind_name(paint.stroke.ink.kind);
}

// Counts the pieces of an outline that have segments; a piece without any adds nothing. The
// compound clip of kPlate, an outer square with an inner one, gives "2 figures", a plain rectangle
// "1 figure", and an outline with nothing in it "0 figures".
std::string figures_text(const formats::Outline& outline)
{
    int figures = 0;
    for (const simhost::Art& figure : outline) figures += figure.segments.empty() ? 0 : 1;
    return std::to_string(figures) + (figures == 1 ? " figure" : " figures");
}

// A dash keeps unnamed art visible in the record, as with the group around the masked rectangle in
// the last test.
std::string name_of(const simhost::Art& art) { return art.name().empty() ? "-" : art.name(); }

// Writes down every call of the walk, one line a call.
class Recorder : public formats::PlateVisitor {
public:
    // In the order the walk made the calls, so comparing the whole list checks order, nesting and
    // absence at once. Holding text rather than references, it can outlive the objects the walk
    // handed over.
    std::vector<std::string> calls;

    void begin_layer(const simhost::Layer& layer) override { calls.push_back("layer " + layer.name); }
    void end_layer(const simhost::Layer& layer) override { calls.push_back("end layer " + layer.name); }
    void begin_mask(const formats::PlateMask& mask) override { calls.push_back("mask " + name_of(mask.art)); }
    void end_mask(const formats::PlateMask& mask) override { calls.push_back("end mask " + name_of(mask.art)); }
    void begin_group(const formats::PlateGroup& group) override
    {
        std::string call = "group " + name_of(group.art);
        // The clip is optional: a group without one is recorded by its name alone, and even-odd is
        // mentioned just when the clip uses that rule.
        if (group.clip)
            call += " clipped by " + figures_text(group.clip->outline) + (group.clip->even_odd ? ", even-odd" : "");
        calls.push_back(call);
    }
    void end_group(const formats::PlateGroup& group) override { calls.push_back("end group " + name_of(group.art)); }
    void path(const formats::PlatePath& path) override
    {
        calls.push_back("path " + name_of(path.art) + ": " + figures_text(path.outline) + ", " + paint_text(path.paint));
    }
    void text(const formats::PlateText& text) override
    {
        std::string call = "text " + name_of(text.art) + ":";
        // Each run ends in its own semicolon, the last one too, so the number of runs and the
        // paint of each can be read from the one line.
        for (const auto& run : text.runs) call += " \"" + run.characters + "\" " + paint_text(run.paint) + ";";
        calls.push_back(call);
    }
    void placed(const formats::PlatePlaced& placed) override
    {
        calls.push_back("placed " + name_of(placed.art) + ": " + placed.image.href);
    }
};

// Two layers, the second hidden; in the first, back to front: a clipping
// group (an even-odd compound clip), a hidden path, a compound path, a
// text of two runs, an image, a plug-in object and a text without
// characters.
const char* kPlate = R"svg(
<defs>
 <linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" style="stop-color:#e4002b icc-color(cmyk, 0, 0.91, 0.76, 0)"/></linearGradient>
 <clipPath id="frame"><path d="M0,0 H50 V50 H0 Z M10,10 H40 V40 H10 Z" clip-rule="evenodd"/></clipPath>
</defs>
<g inkscape:groupmode="layer" inkscape:label="Art">
 <g id="framed" clip-path="url(#frame)"><rect id="inside" width="50" height="50" fill="device-cmyk(1 0 0 0)"/></g>
 <rect id="gone" width="5" height="5" style="display:none"/>
 <path id="pair" d="M60,0 h5 v5 z M70,0 h5 v5 z" fill="none" stroke="#000" tessarion:stroke="registration"/>
 <text id="words" x="0" y="90" fill="url(#pms)">Ab<tspan fill="none" stroke="#f00">cd</tspan></text>
 <image id="photo" x="60" y="60" width="10" height="10" href="photo.png"/>
 <rect id="shown" x="80" y="80" width="5" height="5" stroke="#00f" stroke-width="0"/>
</g>
<g inkscape:groupmode="layer" inkscape:label="Notes" style="display:none">
 <rect id="note" width="5" height="5"/>
</g>
)svg";

class PlateWalkTest : public testing::Test {
protected:
    // Builds what the SVG text doesn't supply: a plug-in object and a text with no characters. An
    // ASSERT that fails here keeps the test body from running on a half-built plate.
    void SetUp() override
    {
        label_ = formats_test::read(kPlate);
        // The last rectangle stands for the art a plug-in object shows.
        simhost::Document& document = *label_.document;
        simhost::Art& shown = formats_test::top(label_);
        simhost::Art& plugin = document.make(kHostPluginArt);
        // The plug-in object has to be placed while the rectangle is still in the tree, since the
        // rectangle marks the spot. Unlinking it afterwards leaves it reachable as the plug-in's
        // result alone, so the walk should report "path shown" once, in the plug-in's place.
        ASSERT_EQ(document.place(plugin, kHostPlaceAbove, &shown), kHostNoErr);
        document.unlink(shown);
        plugin.set_result(&shown);
        simhost::Art* empty = nullptr;
        ASSERT_EQ(simhost::new_art(document, kHostTextArt, kHostPlaceAboveAll, nullptr, &empty), kHostNoErr);
        // Named so that it would be recognizable if the walk reported it; neither expected list
        // has a line for it.
        empty->set_name("empty");
    }

    // A new recorder for each walk, so calls from one scope never mix with those of another.
    std::vector<std::string> walk(formats::PlateScope scope)
    {
        Recorder recorder;
        formats::walk_plate(*label_.document, recorder, scope);
        return recorder.calls;
    }

    formats::LabelFile label_;
};

} // namespace

TEST_F(PlateWalkTest, PrintingShowsWhatPrintsInPaintOrder)
{
    // The hidden rectangle "gone" is missing, and the hidden layer leaves no trace, not even its
    // begin and end. The compound path "pair" is one call with two figures, and the stroke of
    // "shown" reads "none" because its width is 0.
    const std::vector<std::string> expected = {
        "layer Art",
        "group framed clipped by 2 figures, even-odd",
        "path inside: 1 figure, fill process, stroke none",
        "end group framed",
        "path pair: 2 figures, fill none, stroke registration",
        "text words: \"Ab\" fill spot, stroke none; \"cd\" fill none, stroke process;",
        "placed photo: photo.png",
        "path shown: 1 figure, fill process, stroke none",
        "end layer Art",
    };
    EXPECT_EQ(walk(formats::PlateScope::printing), expected);
}

TEST_F(PlateWalkTest, EverythingAlsoShowsHiddenLayersAndObjects)
{
    // Four lines more than when printing: "gone" in its place between the group and "pair", and
    // the Notes layer with its begin, its path and its end. The scope lifts hiding and nothing
    // else: the empty text stays out and the zero-width stroke stays "none".
    const std::vector<std::string> expected = {
        "layer Art",
        "group framed clipped by 2 figures, even-odd",
        "path inside: 1 figure, fill process, stroke none",
        "end group framed",
        "path gone: 1 figure, fill process, stroke none",
        "path pair: 2 figures, fill none, stroke registration",
        "text words: \"Ab\" fill spot, stroke none; \"cd\" fill none, stroke process;",
        "placed photo: photo.png",
        "path shown: 1 figure, fill process, stroke none",
        "end layer Art",
        "layer Notes",
        "path note: 1 figure, fill process, stroke none",
        "end layer Notes",
    };
    EXPECT_EQ(walk(formats::PlateScope::everything), expected);
}

TEST(PaintedStyleTest, APaintShowsOnlyWhenPaintedWithAnInk)
{
    auto label = formats_test::read("<rect width=\"5\" height=\"5\"/>");
    const simhost::Document& document = *label.document;
    HostColor black{};
    black.kind = kHostFourColor;
    black.c.four = {0, 0, 0, 1};
    // The label defines no spot colors, so the id 999 finds none and the color resolves to no ink.
    HostColor missing_spot{};
    missing_spot.kind = kHostCustomColor;
    missing_spot.c.custom = {999, 1};
    // The flags, width and color go into the style; the last four fields are the answers expected
    // back.
    struct Case {
        const char* what;
        bool fill_paint, stroke_paint;
        HostReal width;
        HostColor color;
        bool fill_painted, fill_shows, stroke_painted, stroke_shows;
    };
    // The third row shows that a width of 0 unpaints the stroke while the fill keeps its paint. In
    // the fourth both parts count as painted yet neither shows, so a caller that asks for painted
    // alone would take them for visible.
    const Case cases[] = {
        {"both painted", true, true, 1, black, true, true, true, true},
        {"neither painted", false, false, 1, black, false, false, false, false},
        {"a stroke without width", true, true, 0, black, true, true, false, false},
        {"painted with a color that has no ink", true, true, 1, missing_spot, true, false, true, false},
    };
    for (const auto& c : cases) {
        HostPathStyle style{};
        style.fill_paint = c.fill_paint;
        style.stroke_paint = c.stroke_paint;
        style.stroke.width = c.width;
        // Fill and stroke share one color, so within a row they can differ just through their
        // paint flags and the width.
        style.fill.color = style.stroke.color = c.color;
        const formats::PaintedStyle paint = formats::painted_style(document, style);
        EXPECT_EQ(paint.fill.painted, c.fill_painted) << c.what;
        EXPECT_EQ(paint.fill.shows(), c.fill_shows) << c.what;
        EXPECT_EQ(paint.stroke.painted, c.stroke_painted) << c.what;
        EXPECT_EQ(paint.stroke.shows(), c.stroke_shows) << c.what;
    }
}

// A masked group's mask is walked just before the group, as the mask's own
// clipping group (clipped to its region), and never among the group's art.
TEST(PlateWalkMasks, TheMaskComesBeforeTheGroupItMasks)
{
    // The rectangle carries the mask itself, with no group or layer in the text; the record shows
    // both, an unnamed group around it and a layer called "Layer 1".
    formats::LabelFile label = formats_test::read(
        R"svg(<mask id="fade" mask-type="alpha"><rect id="veil" width="50" height="50"/></mask>
              <rect id="masked" x="10" y="10" width="20" height="20" mask="url(#fade)"/>)svg");
    Recorder recorder;
    formats::walk_plate(*label.document, recorder, formats::PlateScope::printing);
    // The mask is closed before the group it applies to begins, so a writer has it complete by
    // then. "fade" appears twice, as the mask and as the clipping group that holds its art, and
    // "veil" is not repeated inside the masked group.
    const std::vector<std::string> expected = {
        "layer Layer 1",
        "mask fade",
        "group fade clipped by 1 figure",
        "path veil: 1 figure, fill process, stroke none",
        "end group fade",
        "end mask fade",
        "group -",
        "path masked: 1 figure, fill process, stroke none",
        "end group -",
        "end layer Layer 1",
    };
    EXPECT_EQ(recorder.calls, expected);
}
