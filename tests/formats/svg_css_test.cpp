// The reader's CSS: selectors matched against the file's elements, the
// cascade of presentation attributes, rules, style attributes and
// !important, currentColor where it is used, the transform property.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "formats/format_error.h"
#include "simhost/document/text_data.h"
#include "svg_fixture.h"

using formats_test::bounds;
using formats_test::read;

namespace {

// Searches the file's list of named elements in order and gives the art of the first with this id.
simhost::Art& named(formats::LabelFile& file, const std::string& id)
{
    for (auto& n : file.named)
        if (n.id == id) return *n.art;
    // A missing id is recorded as a failure that does not stop the test. The function still owes
    // its caller a reference, so it hands back the root of the first layer and the comparisons
    // that follow run on that.
    ADD_FAILURE() << "no element " << id;
    return *file.document->layers().front()->root;
}

// The fill of #t as its three components, "none" when it is not painted.
std::string fill_of(formats::LabelFile& file)
{
    // The color is read as three components without asking its kind, so this suits fills given in
    // RGB, as the ones in this file are.
    const HostPathStyle& s = named(file, "t").style;
    if (!s.fill_paint) return "none";
    const auto& c = s.fill.color.c.three;
    // Adding 0.5 before the cut to int rounds to the nearest step: 128/255 kept as a float may
    // come back as 127.99999, which would otherwise print as 127.
    return std::to_string(static_cast<int>(c.red * 255 + 0.5)) + "," +
           std::to_string(static_cast<int>(c.green * 255 + 0.5)) + "," +
           std::to_string(static_cast<int>(c.blue * 255 + 0.5));
}

// These are spelled as fill_of prints them. CSS green is #008000, hence 128 and not 255.
const char* const kGreen = "0,128,0";
const char* const kRed = "255,0,0";
// The color #t keeps when no rule reached it.
const char* const kBlue = "0,0,255";

// #t is the second of three children of a group inside the root, and blue
// by its presentation attribute unless a rule says otherwise.
std::string family(const std::string& css)
{
    // The sheet goes into the XML as it is: ">" and quotes may stand in it, but "<" or "&" would
    // break the file. The rect before #t gives "+" and "~" something to start from, and the circle
    // after it makes #t the last rect but not the last child.
    return "<style>" + css + "</style>"
           "<g id=\"parent\" class=\"p\"><rect id=\"a\" width=\"1\" height=\"1\"/>"
           "<rect id=\"t\" class=\"x y\" data-kind=\"label-front\" fill=\"blue\" width=\"1\" height=\"1\"/>"
           "<circle id=\"c\" r=\"1\"/></g>";
}

// The selector becomes the head of a single rule that fills green; matches says whether that rule
// should reach #t.
struct SelectorCase {
    const char* selector;
    bool matches;
};

class SelectorTest : public testing::TestWithParam<SelectorCase> {};

// A presentation attribute loses to any rule that matches, even "*" with its specificity of zero.
// So green means the selector matched, and blue means that it did not or that its rule was
// dropped.
TEST_P(SelectorTest, MatchesAsCssSays)
{
    auto file = read(family(std::string(GetParam().selector) + " { fill: green }"));
    EXPECT_EQ(fill_of(file), GetParam().matches ? kGreen : kBlue) << GetParam().selector;
}

// Some rows in numbers, with #t as child 2 of 3: -n+2 gives positions 2 and 1, 3n + 2 gives 2 at n
// = 0, and odd gives 1 and 3, which miss it. "|=label" matches label-front because a hyphen
// follows the prefix, while "~=front" fails because the value is a single word. ":root > rect"
// fails because the group stands between.
INSTANTIATE_TEST_SUITE_P(
    Selectors, SelectorTest,
    testing::Values(
        // Types, ids, classes and their compounds.
        SelectorCase{"rect", true}, SelectorCase{"circle", false}, SelectorCase{"*", true},
        SelectorCase{"#t", true}, SelectorCase{"#a", false}, SelectorCase{".x", true}, SelectorCase{".x.y", true},
        SelectorCase{".x.z", false}, SelectorCase{"rect.x#t", true}, SelectorCase{"circle.x", false},
        // Combinators.
        SelectorCase{"g rect", true}, SelectorCase{"svg rect", true}, SelectorCase{"svg .p .x", true},
        SelectorCase{"g > rect", true}, SelectorCase{"svg > rect", false}, SelectorCase{"svg>g>rect", true},
        SelectorCase{"#a + rect", true}, SelectorCase{"#a + circle", false}, SelectorCase{"#a ~ .x", true},
        SelectorCase{"circle ~ rect", false}, SelectorCase{"defs rect", false},
        // Attributes.
        SelectorCase{"[data-kind]", true}, SelectorCase{"[data-other]", false},
        SelectorCase{"[data-kind=label-front]", true}, SelectorCase{"[data-kind='label-front']", true},
        SelectorCase{"[data-kind=\"label\"]", false}, SelectorCase{"[data-kind^=label]", true},
        SelectorCase{"[data-kind$=front]", true}, SelectorCase{"[data-kind*=el-f]", true},
        SelectorCase{"[data-kind|=label]", true}, SelectorCase{"[class~=y]", true},
        SelectorCase{"[data-kind~=front]", false}, SelectorCase{"[data-kind=LABEL-FRONT i]", true},
        SelectorCase{"[data-kind=LABEL-FRONT]", false},
        // Structural pseudo-classes: #t is child 2 of 3, the last rect.
        SelectorCase{":first-child", false}, SelectorCase{"rect:first-child", false},
        SelectorCase{"#a:first-child + rect", true}, SelectorCase{":nth-child(2)", true},
        SelectorCase{":nth-child(2n)", true}, SelectorCase{":nth-child(odd)", false},
        SelectorCase{":nth-child(-n+2)", true}, SelectorCase{":nth-child(3n + 2)", true},
        SelectorCase{":nth-last-child(2)", true}, SelectorCase{":last-child", false},
        SelectorCase{":only-child", false}, SelectorCase{":first-of-type", false},
        SelectorCase{":last-of-type", true}, SelectorCase{":nth-of-type(2)", true},
        SelectorCase{":nth-last-of-type(1)", true}, SelectorCase{":only-of-type", false},
        SelectorCase{":root rect", true}, SelectorCase{":root > rect", false}, SelectorCase{":empty", true},
        // Logical pseudo-classes.
        SelectorCase{":not(#a)", true}, SelectorCase{":not(.x)", false}, SelectorCase{"rect:not(:first-child)", true},
        SelectorCase{":is(circle, .y)", true}, SelectorCase{":where(#t)", true}, SelectorCase{":is(g) > .x", true},
        // A user's actions and pseudo-elements never match on a plate.
        SelectorCase{"rect:hover", false}, SelectorCase{"rect::before", false},
        // One selector of a list that cannot be read drops the whole rule.
        SelectorCase{"rect, circle", true}, SelectorCase{"circle, #t", true}, SelectorCase{"#t, :unknown", false},
        SelectorCase{"#t, [", false}, SelectorCase{"rect:nth-child(foo)", false}, SelectorCase{"#t >", false},
        SelectorCase{"svg|rect", false}));

// A language range matches a tag that equals it or continues it after a hyphen, in any letter
// case: en covers en-GB, en-US does not.
TEST(SelectorTest, LangMatchesTheNearestLanguageGiven)
{
    for (const auto& [selector, fill] : std::vector<std::pair<std::string, std::string>>{
             {":lang(en)", kGreen}, {"rect:lang(EN-gb)", kGreen}, {":lang(\"en-GB\")", kGreen},
             {":lang(en-US)", kBlue}, {":lang(fr)", kBlue}, {":lang(de)", kBlue}}) {
        // The rect has no language of its own and takes en-GB from the inner group. That group's
        // lang="de" gives way to its xml:lang, and the outer group's fr is hidden by the nearer
        // one, so both of those selectors must leave the blue.
        auto file = read("<style>" + selector + " { fill: green }</style><g xml:lang=\"fr\"><g lang=\"de\" "
                         "xml:lang=\"en-GB\"><rect id=\"t\" fill=\"blue\" width=\"1\" height=\"1\"/></g></g>");
        EXPECT_EQ(fill_of(file), fill) << selector;
    }
}

// One contest for the fill of #t between a sheet, a style attribute and the blue presentation
// attribute.
struct CascadeCase {
    const char* what;
    const char* css;
    const char* style; // #t's style attribute
    const char* fill;
};

class CascadeTest : public testing::TestWithParam<CascadeCase> {};

// A result of blue would mean that neither the sheet nor the style attribute was applied; red
// means that the wrong one of them won.
TEST_P(CascadeTest, TheWinningDeclarationPaints)
{
    const auto& c = GetParam();
    // The style attribute is written even when the case leaves it empty, and then it must change
    // nothing. It stands in double quotes, so a case's style may not contain one.
    auto file = read(std::string("<style>") + c.css + "</style><rect id=\"t\" class=\"x y\" fill=\"blue\" style=\"" +
                     c.style + "\" width=\"1\" height=\"1\"/>");
    EXPECT_EQ(fill_of(file), c.fill) << c.what;
}

// Specificity counts ids, then classes, then types: rect.x is (0,1,1) and beats the later .x at
// (0,1,0), and #t at (1,0,0) beats the later rect at (0,0,1). In the last row, CDATA keeps the XML
// parser from taking "<!--" for a comment, so the marks reach the CSS reader, which has to pass
// over them.
INSTANTIATE_TEST_SUITE_P(
    Cascade, CascadeTest,
    testing::Values(
        CascadeCase{"a rule beats the presentation attribute", "*{fill:green}", "", kGreen},
        CascadeCase{"an id beats a type written later", "#t{fill:green} rect{fill:red}", "", kGreen},
        CascadeCase{"a type and a class beat a class", "rect.x{fill:green} .x{fill:red}", "", kGreen},
        CascadeCase{"the later of two equal rules", ".x{fill:red} .y{fill:green}", "", kGreen},
        CascadeCase{"each selector of a list has its own specificity", "#t, circle{fill:green} .x{fill:red}", "",
                    kGreen},
        CascadeCase{"the style attribute beats an id", "#t{fill:red}", "fill:green", kGreen},
        CascadeCase{"!important beats an id", "rect{fill:green !important} #t{fill:red}", "", kGreen},
        CascadeCase{"!important in a rule beats the style attribute", "rect{fill:green ! IMPORTANT}", "fill:red",
                    kGreen},
        CascadeCase{"!important in the style attribute beats one in a rule", "#t{fill:red !important}",
                    "fill:green !important", kGreen},
        CascadeCase{"an at-rule's block is passed over, the next rule kept",
                    "@media print { rect { fill: red } } @import url(x.css); rect{fill:green}", "", kGreen},
        CascadeCase{"comments", "/* #t{fill:red} */ rect{fill:green}", "", kGreen},
        CascadeCase{"a semicolon in a string does not end the declaration", "rect{font-family:'a;b'; fill:green}",
                    "", kGreen},
        CascadeCase{"a value that cannot be read is ignored", "rect{fill:green} #t{fill:nonsense}", "", kGreen},
        CascadeCase{"the wrapper of an old style element", "<![CDATA[<!-- rect{fill:green} -->]]>", "", kGreen}));

// A body that must contain an element with the id t, and the fill expected on it. The keyword
// tests below use the same record.
struct CurrentColorCase {
    const char* what;
    const char* body;
    const char* fill;
};

class CurrentColorTest : public testing::TestWithParam<CurrentColorCase> {};

// currentColor is inherited as the keyword and not as the color it stood for on the parent. In the
// first case the group's color is red, but the child that inherits the fill has color green and is
// painted green.
TEST_P(CurrentColorTest, IsTheColorOfTheElementPainted)
{
    auto file = read(GetParam().body);
    EXPECT_EQ(fill_of(file), GetParam().fill) << GetParam().what;
}

// The second case gives color after the fill, so the fill cannot be settled while the declarations
// are still being read in order.
INSTANTIATE_TEST_SUITE_P(
    CurrentColor, CurrentColorTest,
    testing::Values(
        CurrentColorCase{"declared on the group, used by the child",
                         "<g color=\"red\" fill=\"currentColor\"><rect id=\"t\" color=\"green\" width=\"1\" "
                         "height=\"1\"/></g>",
                         kGreen},
        CurrentColorCase{"color given after the fill in the same block",
                         "<rect id=\"t\" style=\"fill:currentColor; color:green\" width=\"1\" height=\"1\"/>", kGreen},
        CurrentColorCase{"color from a rule over the attribute",
                         "<style>rect{color:green}</style><rect id=\"t\" color=\"red\" fill=\"currentColor\" "
                         "width=\"1\" height=\"1\"/>",
                         kGreen},
        CurrentColorCase{"color inherited", "<g color=\"green\"><rect id=\"t\" fill=\"currentColor\" width=\"1\" "
                                            "height=\"1\"/></g>",
                         kGreen}));

class CssKeywordTest : public testing::TestWithParam<CurrentColorCase> {};

// These keywords stand in for the whole value, and they take part in the cascade like any other:
// the winning declaration is found first, and only then is its keyword resolved.
TEST_P(CssKeywordTest, TakesThePropertyWhole)
{
    auto file = read(GetParam().body);
    EXPECT_EQ(fill_of(file), GetParam().fill) << GetParam().what;
}

// fill is an inherited property, so unset acts as inherit and takes the group's green, while
// initial goes to SVG's starting value, black. In the important rule's case, inherit first beats
// the red of the style attribute and then fetches the green.
INSTANTIATE_TEST_SUITE_P(
    Keywords, CssKeywordTest,
    testing::Values(
        CurrentColorCase{"inherit in style over the attribute",
                         "<g fill=\"green\"><rect id=\"t\" fill=\"red\" style=\"fill:inherit\" width=\"1\" "
                         "height=\"1\"/></g>",
                         kGreen},
        CurrentColorCase{"inherit from an important rule",
                         "<style>#t { fill: inherit !important }</style><g fill=\"green\"><rect id=\"t\" "
                         "style=\"fill:red\" width=\"1\" height=\"1\"/></g>",
                         kGreen},
        CurrentColorCase{"initial is black, whatever the parent",
                         "<g fill=\"green\"><rect id=\"t\" style=\"fill:initial\" width=\"1\" height=\"1\"/></g>",
                         "0,0,0"},
        CurrentColorCase{"unset inherits what inherits",
                         "<g fill=\"green\"><rect id=\"t\" fill=\"red\" style=\"fill:unset\" width=\"1\" "
                         "height=\"1\"/></g>",
                         kGreen}));

struct TransformCase {
    const char* what;
    const char* attributes; // on a 10 x 10 px rect at the origin
    // In the order left, top, right, bottom. A px is 0.75 pt, so a point at y px lies at 75 - 0.75
    // y: the untouched rect runs from 75 down to 67.5.
    HostRect expected;      // points, v upward: the page is 75 pt high
};

class CssTransformTest : public testing::TestWithParam<TransformCase> {};

// Compares the bounds in the finished document, so units, origin and the flip of the vertical axis
// are tested together. The tolerance of a thousandth of a point leaves room for float rounding.
TEST_P(CssTransformTest, MovesTheElement)
{
    // The text is pasted inside the rect's tag. The "from a rule" case uses this to close the rect
    // itself, add a style element and open a "<g" that the "/>" here closes; its sheet thus comes
    // after the element it applies to.
    auto file = read(std::string("<rect id=\"t\" width=\"10\" height=\"10\" ") + GetParam().attributes + "/>");
    const HostRect r = bounds(named(file, "t"));
    const HostRect& e = GetParam().expected;
    EXPECT_NEAR(r.left, e.left, 1e-3) << GetParam().what;
    EXPECT_NEAR(r.top, e.top, 1e-3) << GetParam().what;
    EXPECT_NEAR(r.right, e.right, 1e-3) << GetParam().what;
    EXPECT_NEAR(r.bottom, e.bottom, 1e-3) << GetParam().what;
}

// Worked rows: translate(10px, 20px) moves the left edge to 7.5 and the top to 75 - 15 = 60. A
// quarter turn is clockwise on the page and puts the rect at x -10 to 0, which is -7.5 to 0 pt.
// translate(20px) scale(2, 1) scales first and then moves, giving x 20 to 40 or 15 to 30 pt. With
// the origin at 50%, scale(2) sends x = 0 to 50 + 2 * (0 - 50) = -50 px, or -37.5 pt.
INSTANTIATE_TEST_SUITE_P(
    CssTransform, CssTransformTest,
    testing::Values(
        TransformCase{"none", "", {0, 75, 7.5f, 67.5f}},
        TransformCase{"translate with units", "style=\"transform: translate(10px, 20px)\"", {7.5f, 60, 15, 52.5f}},
        TransformCase{"translateX in mm", "style=\"transform: translateX(2.6458333mm)\"", {7.5f, 75, 15, 67.5f}},
        TransformCase{"the property beats the attribute",
                      "transform=\"translate(50 50)\" style=\"transform: scale(2)\"", {0, 75, 15, 60}},
        TransformCase{"from a rule", "class=\"turn\"/><style>.turn { transform: rotate(0.25turn) }</style><g",
                      {-7.5f, 75, 0, 67.5f}},
        TransformCase{"functions compose left to right", "style=\"transform: translate(20px) scale(2, 1)\"",
                      {15, 75, 30, 67.5f}},
        TransformCase{"none undoes the attribute", "transform=\"translate(50 50)\" style=\"transform:none\"",
                      {0, 75, 7.5f, 67.5f}},
        TransformCase{"a value that cannot be read leaves the attribute",
                      "transform=\"translate(20 0)\" style=\"transform: spin(3)\"", {15, 75, 22.5f, 67.5f}},
        TransformCase{"about its transform-origin", "style=\"transform: rotate(90deg); transform-origin: 5px 5px\"",
                      {0, 75, 7.5f, 67.5f}},
        TransformCase{"the attribute about the origin too", "transform=\"rotate(180)\" transform-origin=\"10 10\"",
                      {7.5f, 67.5f, 15, 60}},
        TransformCase{"an origin in percentages of the viewport",
                      "style=\"transform: scale(2); transform-origin: 50% 50%\"", {-37.5f, 112.5f, -22.5f, 97.5f}},
        TransformCase{"an origin in keywords, down first",
                      "style=\"transform-origin: bottom right; transform: scale(0.5)\"", {37.5f, 37.5f, 41.25f, 33.75f}}));

// An XML declaration must open the file and the DOCTYPE must come before the root element, so
// tests of entities build the whole text here and call read_svg directly instead of read, which
// takes a body.
std::string with_doctype(const std::string& doctype, const std::string& body)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [" + doctype + "]>\n" + formats_test::svg(body);
}

// The ink entity stands in an attribute and the brand one in text, two places where the parser
// expands them separately.
TEST(XmlEntityTest, InternalEntitiesAreExpandedInTextAndAttributes)
{
    auto file = formats::read_svg(with_doctype("<!ENTITY brand \"Brand\"><!ENTITY ink \"#008000\">",
                                               "<rect id=\"t\" fill=\"&ink;\" width=\"1\" height=\"1\"/>"
                                               "<text id=\"words\" x=\"1\" y=\"9\">&brand; Jam</text>"),
                                  "label.svg");
    EXPECT_EQ(fill_of(file), kGreen);
    const simhost::TextData& text = *named(file, "words").text();
    // Fatal, because the next line reads the first run. The single run also shows that the
    // expanded entity and the letters after it were joined.
    ASSERT_EQ(text.runs.size(), 1u);
    EXPECT_EQ(text.runs[0].characters, "Brand Jam");
}

// The message is compared whole: it starts with the name given to read_svg and quotes the address
// the entity points to.
TEST(XmlEntityTest, ExternalEntitiesAreRefusedByName)
{
    try {
        formats::read_svg(with_doctype("<!ENTITY x SYSTEM \"file:///etc/hostname\">", "<text>&x;</text>"),
                          "label.svg");
        // Reached when read_svg returns without throwing. FAIL records the failure and returns
        // from the test, so the handler below does not see it.
        FAIL() << "read";
    } catch (const formats::FormatError& e) {
        EXPECT_STREQ(e.what(), "label.svg: the external entity \"file:///etc/hostname\" is not read: a label file "
                               "must hold everything it prints");
    }
}

// The entity does not refer to itself and is nested one level deep, so a check for cycles alone
// would not stop it; the size of the expansion has to be limited. The file itself stays near
// 600,000 characters.
TEST(XmlEntityTest, AnEntityThatExpandsTooFarEndsWithAClearError)
{
    // A hundred thousand characters a hundred thousand times: 10 GB.
    const std::string big(100000, 'a');
    std::string refs;
    for (int i = 0; i < 100000; ++i) refs += "&big;";
    try {
        formats::read_svg(with_doctype("<!ENTITY big \"" + big + "\">", "<text>" + refs + "</text>"), "label.svg");
        FAIL() << "read";
    } catch (const formats::FormatError& e) {
        // Compares just the part of the message that gives the reason.
        EXPECT_NE(std::string(e.what()).find("entities that refer to themselves or expand past what the reader takes"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace

namespace {

// A body with something the reader passes over, and the warning it should give.
struct WarningCase {
    const char* body;
    const char* warning; // the first, as "<element>: message"
};

class CssWarningTest : public testing::TestWithParam<WarningCase> {};

// The rest of the file is still read; the warning tells the user what was left out and at which
// element.
TEST_P(CssWarningTest, WhatIsNotReadIsNamed)
{
    auto file = read(GetParam().body);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(file.warnings.empty()) << GetParam().body;
    EXPECT_EQ(file.warnings.front().element + ": " + file.warnings.front().message, GetParam().warning);
}

// An element is named by its tag, with its id when it has one. The custom property case warns at
// the rect where var() is used and not at the sheet that declares --ink, and a bad orient is told
// of the marker, not of the path that uses it.
INSTANTIATE_TEST_SUITE_P(
    Warnings, CssWarningTest,
    testing::Values(
        WarningCase{"<style id=\"s\">rect:unknown-state { fill: red } rect { fill: green }</style>",
                    "<style id=\"s\">: the selector \"rect:unknown-state\" cannot be read; its rule applies nowhere"},
        WarningCase{"<style>@media print { rect { fill: red } }</style>",
                    "<style>: the at-rule \"@media print\" is not read; what it holds applies nowhere"},
        WarningCase{"<style>@import 'colors.css';</style>",
                    "<style>: @import 'colors.css' is not followed: the rules of that sheet are not applied"},
        WarningCase{"<style>:root { --ink: red } rect { fill: var(--ink) }</style><rect width=\"1\" height=\"1\"/>",
                    "<rect>: \"fill: var(--ink)\" refers to a custom property, which is not read; the declaration is "
                    "ignored"},
        WarningCase{"<path id=\"p\" d=\"M0 0 L1 1\" marker-end=\"url(#nothing)\"/>",
                    "<path id=\"p\">: the marker \"url(#nothing)\" names no marker; none is drawn"},
        WarningCase{"<defs><marker id=\"m\" orient=\"sideways\"/></defs><path d=\"M0 0 L1 1\" marker-end=\"url(#m)\"/>",
                    "<marker id=\"m\">: the orient \"sideways\" cannot be read; the marker is not turned"}));

// A parser or matcher that calls itself for each level would run out of stack on these selectors.
// They must be refused with a warning while the rest of the sheet goes on being read.
TEST(CssWarningTest, SelectorsNestedPastTheLimitsAreRefusedNotRecursedInto)
{
    std::string deep_closed;
    // Gives a selector of about 600,000 characters with its parentheses balanced, so its depth is
    // the one thing wrong with it.
    for (int i = 0; i < 100000; ++i) deep_closed += ":not(";
    deep_closed += "rect" + std::string(100000, ')');
    std::string long_chain;
    // The other way to grow: no nesting, but a chain of 100,001 simple selectors joined by
    // descendant combinators.
    for (int i = 0; i < 100000; ++i) long_chain += "g ";
    auto file = read("<style>" + deep_closed + " { fill: red } " + long_chain + "rect { fill: red } "
                     ":not(:not(#t)) { fill: green }</style><rect id=\"t\" width=\"1\" height=\"1\"/>");
    // The third rule has two levels of :not, which is within the limits, and the double negation
    // selects #t. Green shows that it was still read after the two refusals.
    EXPECT_EQ(fill_of(file), kGreen);
    // One warning for each refused selector and none for the rule that was read. Fatal, since the
    // first is looked at next.
    ASSERT_EQ(file.warnings.size(), 2u);
    // A long selector is quoted by its start.
    EXPECT_LT(file.warnings[0].message.size(), 200u) << file.warnings[0].message;
}

// @import is an at-rule too, but it has a message of its own, and the general one for at-rules
// must not be added to it.
TEST(CssWarningTest, AnImportIsToldOnce)
{
    auto file = read("<style>@import 'colors.css'; rect { fill: red }</style>");
    EXPECT_EQ(file.warnings.size(), 1u);
}

// :hover and ::before are known to the reader and simply match nothing, so they give no warning,
// unlike the unknown pseudo-class in the cases above.
TEST(CssWarningTest, WhatIsReadGivesNone)
{
    auto file = read(family("rect:hover, g > rect:nth-child(2n+1)::before { fill: red }"));
    EXPECT_TRUE(file.warnings.empty());
}

} // namespace
