// What the reader passes over although it would print is named by a
// warning: filters and blend modes, XInclude, foreignObject, patterns and
// paints of missing ids, @import, elements it does not know that hold
// something.  What prints nothing anyway is passed over without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/format_error.h"
#include "svg_fixture.h"

namespace {

std::vector<std::string> warnings_of(const std::string& body)
{
    const auto file = formats_test::read(body);
    std::vector<std::string> out;
    for (const auto& w : file.warnings) out.push_back(w.element + ": " + w.message);
    return out;
}

} // namespace

TEST(UnprintedElementsTest, WhatWouldPrintIsWarnedAboutWhatPrintsNothingIsNot)
{
    struct Case {
        const char* body;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {R"svg(<defs><filter id="blur"><feGaussianBlur stdDeviation="3"/></filter></defs>
            <rect id="r" width="10" height="10" filter="url(#blur)"/>)svg",
         {"<rect id=\"r\">: the filter url(#blur) is not applied: the element prints unfiltered"}},
        // From a style sheet and the style attribute alike, on a group.
        {R"svg(<style>.soft { filter: url(#f) }</style><g class="soft"><circle r="4"/></g>)svg",
         {"<g>: the filter url(#f) is not applied: the element prints unfiltered"}},
        {R"svg(<g inkscape:groupmode="layer" id="l1" style="filter:url(#f)"><circle r="4"/></g>)svg",
         {"<g id=\"l1\">: the filter url(#f) is not applied: the element prints unfiltered"}},
        {R"svg(<rect width="10" height="10" filter="none"/>)svg", {}},
        // Hidden: nothing prints, so nothing is lost.
        {R"svg(<rect width="10" height="10" filter="url(#f)" display="none"/>)svg", {}},
        // Not inherited: the child is not warned about again.
        {R"svg(<g id="outer" filter="url(#f)"><rect width="10" height="10"/></g>)svg",
         {"<g id=\"outer\">: the filter url(#f) is not applied: the element prints unfiltered"}},
        {R"svg(<xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="logo.svg"/>)svg",
         {"<include>: XInclude is not followed: \"logo.svg\" is not printed"}},
        {R"svg(<g><xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="part.svg"/></g>)svg",
         {"<include>: XInclude is not followed: \"part.svg\" is not printed"}},
        {R"svg(<foreignObject id="html" width="50" height="20"><p xmlns="http://www.w3.org/1999/xhtml">Hi</p></foreignObject>)svg",
         {"<foreignObject id=\"html\">: a foreignObject is not printed, nor anything in it"}},
        {R"svg(<foreignObject width="50" height="20"/>)svg", {}},
        {R"svg(<flowRoot id="flow"><flowRegion><rect width="50" height="50"/></flowRegion><flowPara>Jam</flowPara></flowRoot>)svg",
         {"<flowRoot id=\"flow\">: Inkscape's flowed text is not printed (Inkscape's Text > Convert to Text makes it "
          "text that is)"}},
        {R"svg(<blink>Sale</blink>)svg", {"<blink>: an element this reader does not draw: it is not printed, nor anything in it"}},
        {R"svg(<blink>  </blink><blink/>)svg", {}},
        // Another namespace's elements are an editor's data.
        {R"svg(<sodipodi:namedview id="nv"><inkscape:grid id="g"/></sodipodi:namedview>)svg", {}},
        {R"svg(<rect width="10" height="10" style="mix-blend-mode:multiply"/><rect width="10" height="10" style="mix-blend-mode:normal"/>)svg",
         {"<rect>: the blend mode multiply is not applied: the element prints over what lies under it"}},
        {R"svg(<defs><pattern id="dots" width="4" height="4"><circle r="1"/></pattern></defs>
            <rect id="r" width="10" height="10" fill="url(#dots)"/>)svg",
         {"<rect id=\"r\">: the fill is a <pattern> (\"#dots\"), which the plate cannot print; it is not printed"}},
        {R"svg(<rect width="10" height="10" fill="none" stroke="url(#gone) red"/>)svg",
         {"<rect>: the stroke refers to \"#gone\", which is not in the file; it prints as its fallback color"}},
        // A stroke of no width paints nothing; gradients and swatches print.
        {R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="red"/></linearGradient>
            <pattern id="p" width="4" height="4"/></defs>
            <rect width="10" height="10" fill="url(#g)" stroke="url(#p)" stroke-width="0"/>)svg", {}},
        {R"svg(<text fill="url(#p)">Jam</text><defs><pattern id="p" width="4" height="4"/></defs>)svg",
         {"<text>: the fill is a <pattern> (\"#p\"), which the plate cannot print; it is not printed"}},
        {R"svg(<style>@import './cursors.css'; rect { fill: red }</style><rect width="1" height="1"/>)svg",
         {"<style>: @import './cursors.css' is not followed: the rules of that sheet are not applied"}},
        {R"svg(<style>rect { fill: red }</style><rect width="1" height="1"/>)svg", {}},
        // Definitions print only where they are used.
        {R"svg(<defs><blink>Sale</blink><foreignObject><p>x</p></foreignObject></defs>)svg", {}},
        // Vertical text is set horizontally.  The text's own writing mode
        // counts (inherited from a group too), not its tspans'.
        {R"svg(<text id="t" style="writing-mode:tb-rl" y="20"><tspan style="writing-mode:lr-tb">Jam</tspan></text>)svg",
         {"<text id=\"t\">: its vertical writing-mode is not read: the text is set horizontally"}},
        {R"svg(<g writing-mode="vertical-rl"><text y="20">Jam</text></g>)svg",
         {"<text>: its vertical writing-mode is not read: the text is set horizontally"}},
        {R"svg(<text y="20" style="writing-mode:horizontal-tb"><tspan style="writing-mode:tb">Jam</tspan></text>)svg", {}},
        // A text's stroke prints over its fill whatever paint-order says.
        {R"svg(<text id="t" y="20" stroke="blue" stroke-width="2" paint-order="stroke">Jam</text>)svg",
         {"<text id=\"t\">: its paint-order is not applied to text: the stroke prints over the fill"}},
        {R"svg(<text y="20" stroke="blue" paint-order="fill stroke">Jam</text>)svg", {}},
        {R"svg(<text y="20" paint-order="stroke">Jam</text>)svg", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(warnings_of(c.body), c.warnings) << c.body;
}

TEST(UnprintedElementsTest, TheWarningNamesTheElementsLine)
{
    const auto file = formats_test::read("<rect width=\"1\" height=\"1\"/>\n\n<blink>Sale</blink>");
    ASSERT_EQ(file.warnings.size(), 1u);
    EXPECT_EQ(file.warnings[0].line, 7);
}

// A page the file gives no size for is refused: the page, and a die drawn
// round it, would be a size the file never gave.
TEST(UnprintedElementsTest, APageOfNoGivenSizeIsRefused)
{
    const struct {
        const char* root;
        const char* refusal; // empty: read
    } cases[] = {
        {"", "label.svg:4: <svg>: the file gives no size: no width and no viewBox"},
        {"width=\"40\"", "label.svg:4: <svg>: the file gives no size: no height and no viewBox"},
        {"viewBox=\"0 0 40 20\"", ""},
        {"width=\"40\" height=\"20\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        std::string refusal;
        try {
            const auto file = formats_test::read("<rect width=\"1\" height=\"1\"/>", c.root);
            EXPECT_TRUE(file.warnings.empty());
        } catch (const formats::FormatError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, c.refusal);
    }
}
