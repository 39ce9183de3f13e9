// Clip paths as SVG defines them, drawn by us as rsvg-convert draws the
// same file: the preview and the PDF against rsvg's render of the label,
// and in the document one clipping group with its one clip on top.
#include <gtest/gtest.h>

#include "render_compare.h"
#include "svg_fixture.h"

namespace {

// One picture cut by a clip. The body goes through formats_test::svg before it is read, so it
// holds elements and no root of its own.
struct ClipCase {
    // Ends the test's name and, after "clip_", names the scratch folder. It must be unique in the
    // table and made of letters, digits and underscores, or GoogleTest rejects it.
    const char* name;
    const char* body;      // black art clipped, on a 100 x 100 px page
    const char* reference; // the same picture for rsvg, where its own clip is wrong; null: body
};

// The art gives no fill, so it paints in SVG's default black. Two bounding-box cases in numbers:
// the circle of radius 0.5 on the 80 x 50 box at (10, 20) becomes an ellipse around (50, 45) with
// radii 40 and 25. For the group, the box is taken before its own transform: x 10 to 30 of 40 is
// kept, which translate(10 10) scale(2 1) carries to 30 to 70 on the page, over y 10 to 90.
const ClipCase kClipCases[] = {
    {"each_child_its_own_rule",
     // A frame filled even-odd (its hole open), and a square in the hole
     // filled nonzero: the union shows both.
     R"svg(<clipPath id="c"><path clip-rule="evenodd" d="M10 10H90V90H10Z M25 25H75V75H25Z"/>
        <rect x="40" y="40" width="20" height="20"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     R"svg(<path fill-rule="evenodd" d="M10 10H90V90H10Z M25 25H75V75H25Z"/>
        <rect x="40" y="40" width="20" height="20"/>)svg"},
    {"children_overlapping_with_opposite_windings",
     R"svg(<clipPath id="c"><path d="M10 10H60V60H10Z"/><path d="M40 40V90H90V40Z"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     R"svg(<path d="M10 10H60V60H10Z"/><path d="M40 40V90H90V40Z"/>)svg"},
    {"rule_inherited_from_the_clip_path_not_the_element",
     R"svg(<clipPath id="c" clip-rule="evenodd"><path d="M10 10H90V90H10Z M30 30H70V70H30Z"/></clipPath>
        <rect width="100" height="100" clip-rule="nonzero" clip-path="url(#c)"/>)svg",
     nullptr},
    {"each_child_its_own_transform",
     R"svg(<clipPath id="c"><rect width="30" height="30" transform="translate(10 10)"/>
        <rect width="30" height="30" transform="translate(60 50) rotate(30)"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     nullptr},
    {"the_clip_path_own_transform",
     R"svg(<clipPath id="c" transform="rotate(45 50 50)"><rect x="30" y="30" width="40" height="40"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     nullptr},
    {"object_bounding_box_units",
     R"svg(<clipPath id="c" clipPathUnits="objectBoundingBox"><circle cx="0.5" cy="0.5" r="0.5"/></clipPath>
        <rect x="10" y="20" width="80" height="50" clip-path="url(#c)"/>)svg",
     nullptr},
    {"object_bounding_box_of_a_transformed_group",
     R"svg(<clipPath id="c" clipPathUnits="objectBoundingBox"><rect x="0.25" y="0" width="0.5" height="1"/></clipPath>
        <g transform="translate(10 10) scale(2 1)" clip-path="url(#c)"><rect width="40" height="80"/></g>)svg",
     nullptr},
    {"a_clip_path_on_the_clip_path",
     R"svg(<clipPath id="outer"><circle cx="50" cy="50" r="35"/></clipPath>
        <clipPath id="c" clip-path="url(#outer)"><rect x="10" y="10" width="50" height="80"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     R"svg(<clipPath id="outer"><circle cx="50" cy="50" r="35"/></clipPath>
        <clipPath id="c"><rect x="10" y="10" width="50" height="80"/></clipPath>
        <g clip-path="url(#outer)"><rect width="100" height="100" clip-path="url(#c)"/></g>)svg"},
    {"a_clip_path_on_a_child",
     R"svg(<clipPath id="half"><rect width="50" height="100"/></clipPath>
        <clipPath id="c"><circle cx="50" cy="30" r="20" clip-path="url(#half)"/>
        <rect x="20" y="60" width="60" height="30"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     R"svg(<clipPath id="half"><rect width="50" height="100"/></clipPath>
        <circle cx="50" cy="30" r="20" clip-path="url(#half)"/><rect x="20" y="60" width="60" height="30"/>)svg"},
    {"a_hidden_child_lets_nothing_through",
     R"svg(<clipPath id="c"><rect x="10" y="10" width="40" height="40"/>
        <rect x="50" y="50" width="40" height="40" visibility="hidden"/>
        <rect x="50" y="10" width="40" height="40" style="display:none"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     R"svg(<rect x="10" y="10" width="40" height="40"/>)svg"},
    {"a_use_in_the_clip_path",
     R"svg(<defs><path id="tri" d="M0 0L40 0L20 40Z"/></defs>
        <clipPath id="c"><use href="#tri" x="10" y="10"/><use href="#tri" x="50" y="50" transform="rotate(10)"/></clipPath>
        <rect width="100" height="100" clip-path="url(#c)"/>)svg",
     R"svg(<defs><path id="tri" d="M0 0L40 0L20 40Z"/></defs>
        <use href="#tri" x="10" y="10"/><use href="#tri" x="50" y="50" transform="rotate(10)"/>)svg"},
};

class ClipRendering : public testing::TestWithParam<ClipCase> {};

// Needs rsvg-convert and pdftoppm on the path: a command that fails is reported by
// render_against_rsvg itself, before the counts below are compared.
TEST_P(ClipRendering, PreviewAndPdfDrawWhatRsvgDraws)
{
    const ClipCase& c = GetParam();
    // A null reference has to become an empty string here, since a std::string cannot be made from
    // a null pointer; render_against_rsvg takes the empty one to mean that rsvg draws the body
    // too.
    const auto diff = formats_test::render_against_rsvg(formats_test::svg(c.body), c.reference ? formats_test::svg(c.reference) : "",
                                                         std::string("clip_") + c.name);
    // The count comes from rsvg's picture, which has width 0 when it could not be read, so stop
    // before comparing against nothing.
    ASSERT_GT(diff.pixels, 0);
    // At 22,500 pixels the limit is 22.5, so 22 pixels off pass and 23 fail. A picture of another
    // size, or one that could not be read, counts as one more than all the pixels and fails as
    // well.
    EXPECT_LE(diff.preview_off, diff.pixels * formats_test::kOffShare) << "preview, of " << diff.pixels;
    EXPECT_LE(diff.pdf_off, diff.pixels * formats_test::kOffShare) << "pdf, of " << diff.pixels;
    EXPECT_LE(diff.svg_off, diff.pixels * formats_test::kOffShare) << "svg, of " << diff.pixels;
}

// Looks at the art tree without rendering: several children, a nested clip path or a use must
// still end up as a single clip in the group.
TEST_P(ClipRendering, TheDocumentHoldsOneClippingGroupWithOneClipOnTop)
{
    formats::LabelFile file = formats_test::read(GetParam().body);
    const simhost::Art& group = formats_test::top(file);
    // Fatal on purpose: the loop and the last-child check below make sense for a group alone.
    ASSERT_EQ(group.type, kHostGroupArt);
    EXPECT_TRUE(group.clipped);
    int clips = 0;
    // Walks the group's direct children; a clip inside a nested group would not be counted.
    for (const simhost::Art* child = group.first_child; child; child = child->next) {
        // A compound path is judged by the style of its first subpath, not by its own.
        const HostPathStyle& style = child->type == kHostCompoundPathArt ? child->first_child->style : child->style;
        clips += style.clip != 0;
    }
    EXPECT_EQ(clips, 1);
    // Children are linked from bottom to top, so the last one is the topmost. The count above does
    // not tell which child holds the clip; this does.
    const simhost::Art& clip = *group.last_child;
    EXPECT_TRUE((clip.type == kHostCompoundPathArt ? clip.first_child->style : clip.style)->clip);
}

// Runs both tests above for each row and names them after it, so a failure shows the case and not
// an index.
INSTANTIATE_TEST_SUITE_P(Cases, ClipRendering, testing::ValuesIn(kClipCases),
                         [](const testing::TestParamInfo<ClipCase>& case_info) { return std::string(case_info.param.name); });

} // namespace
