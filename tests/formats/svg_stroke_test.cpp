// Strokes under a transform that is not a uniform scale print as drawn:
// the reader turns them into their outlines, which the preview and the PDF
// draw as rsvg-convert draws the stroke itself.
#include <gtest/gtest.h>

#include <string>

#include "formats/die_finder.h"
#include "formats/svg_in/path_data.h"
#include "formats/svg_in/region.h"
#include "formats/svg_in/stroke_outline.h"
#include "render_compare.h"
#include "svg_fixture.h"

namespace {

struct StrokeCase {
    const char* name;
    const char* body;
};

const StrokeCase kStrokeCases[] = {
    {"skewed_line", R"svg(<line x1="10" y1="50" x2="70" y2="50" stroke="#000" stroke-width="30"
        transform="matrix(1 0 0.5 1 -10 0)"/>)svg"},
    {"rectangle_scaled_one_way", R"svg(<rect x="5" y="10" width="20" height="70" fill="red" stroke="#000"
        stroke-width="4" transform="scale(3 1)"/>)svg"},
    {"miter_join_and_square_cap", R"svg(<polyline points="10,40 40,10 45,40 70,20" fill="none" stroke="#000"
        stroke-width="6" stroke-linecap="square" stroke-miterlimit="10" transform="scale(1 2)"/>)svg"},
    {"miter_past_its_limit_bevels", R"svg(<polyline points="10,45 50,5 55,45" fill="none" stroke="#000"
        stroke-width="8" stroke-miterlimit="2" transform="scale(1.5 2)"/>)svg"},
    {"round_join_and_cap", R"svg(<polyline points="15,10 50,22 85,10" fill="none" stroke="#000" stroke-width="14"
        stroke-linejoin="round" stroke-linecap="round" transform="translate(0 5) scale(1 3)"/>)svg"},
    {"bevel_join_on_a_closed_path", R"svg(<path d="M20 20L80 25L50 70Z" fill="none" stroke="#000" stroke-width="8"
        stroke-linejoin="bevel" transform="matrix(1 0.3 -0.2 0.9 5 0)"/>)svg"},
    {"dashes", R"svg(<path d="M10 20H90M10 60C30 20 70 100 90 60" fill="none" stroke="#000" stroke-width="6"
        stroke-dasharray="12 6 3 6" stroke-dashoffset="5" transform="scale(0.9 1.4)"/>)svg"},
    {"circle_squashed", R"svg(<circle cx="30" cy="60" r="25" fill="none" stroke="#000" stroke-width="8"
        transform="scale(1.6 0.8)"/>)svg"},
    {"a_dot_with_a_round_cap", R"svg(<path d="M20 20Z M40 20L40 20" stroke="#000" stroke-width="16"
        stroke-linecap="round" transform="scale(2 3)"/>)svg"},
};

class StrokeRendering : public testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeRendering, PreviewAndPdfDrawWhatRsvgDraws)
{
    const StrokeCase& c = GetParam();
    const auto diff = formats_test::render_against_rsvg(formats_test::svg(c.body), "", std::string("stroke_") + c.name);
    ASSERT_GT(diff.pixels, 0);
    EXPECT_LE(diff.preview_off, diff.pixels * formats_test::kOffShare) << "preview, of " << diff.pixels;
    EXPECT_LE(diff.pdf_off, diff.pixels * formats_test::kOffShare) << "pdf, of " << diff.pixels;
    EXPECT_LE(diff.svg_off, diff.pixels * formats_test::kOffShare) << "svg, of " << diff.pixels;
}

// In the document the stroke is a filled object of the stroke's color on
// top of the shape, which keeps its fill and its name and paints no stroke.
TEST_P(StrokeRendering, TheDocumentHoldsTheShapeAndItsStrokeAsAFilledOutline)
{
    formats::LabelFile file = formats_test::read(GetParam().body);
    const simhost::Art& outline = formats_test::top(file);
    const simhost::Art& shape = formats_test::bottom(file);
    ASSERT_NE(&outline, &shape);
    const HostPathStyle& paint = outline.type == kHostCompoundPathArt ? outline.first_child->style : outline.style;
    EXPECT_TRUE(paint.fill_paint);
    EXPECT_FALSE(paint.stroke_paint);
    EXPECT_EQ(paint.fill.color.kind, kHostThreeColor);
    EXPECT_EQ(paint.fill.color.c.three.red, 0);
    const HostPathStyle& own = shape.type == kHostCompoundPathArt ? shape.first_child->style : shape.style;
    EXPECT_FALSE(own.stroke_paint);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrokeRendering, testing::ValuesIn(kStrokeCases),
                         [](const testing::TestParamInfo<StrokeCase>& case_info) { return std::string(case_info.param.name); });

// Under a uniform scale, a rotation or a mirror the stroke stays a stroke,
// its width scaled.
TEST(StrokeUnderUniformMaps, StaysAStroke)
{
    for (const char* transform : {"scale(2)", "rotate(30) scale(1.5)", "scale(-2 2)", "matrix(0 1 -1 0 90 0)"}) {
        formats::LabelFile file = formats_test::read(std::string("<rect width=\"20\" height=\"20\" fill=\"none\" "
                                                                 "stroke=\"#000\" stroke-width=\"2\" transform=\"") +
                                                     transform + "\"/>");
        const simhost::Art& rect = formats_test::top(file);
        EXPECT_EQ(&rect, &formats_test::bottom(file)) << transform;
        EXPECT_TRUE(rect.style->stroke_paint) << transform;
    }
}

} // namespace

namespace {

// A die drawn under a scale one way is still found as the one rectangle
// round the art: its outlined stroke reaches past it as its stroke did.
TEST(StrokeOutlineAndTheDie, TheShapeIsStillTheDie)
{
    formats::LabelFile file = formats_test::read(
        R"svg(<g transform="scale(2 1)"><rect x="5" y="10" width="40" height="80" fill="none" stroke="#000"
              stroke-width="3"/></g><circle cx="50" cy="50" r="20" fill="red"/>)svg");
    const simhost::Art& die = formats::find_die(file, "");
    EXPECT_EQ(die.type, kHostPathArt);
    EXPECT_FALSE(die.style->stroke_paint);
    EXPECT_NEAR(formats_test::bounds(die).left, 7.5, 0.01);
    EXPECT_NEAR(formats_test::bounds(die).right, 67.5, 0.01);
}

} // namespace

namespace {

// A stroke too intricate to cut as an area in a time in proportion to the
// file stays a stroke at one width, and the reader says so by name.  The
// plate job's fuzzer found such dashes, which took minutes.
TEST(StrokeTooIntricateToOutline, StaysAStrokeWithAWarning)
{
    std::string zigzag;
    for (int i = 0; i < 21'000; ++i) zigzag += std::to_string(i) + "," + std::to_string(i % 2 * 3) + " ";
    const std::string round_corners = "<polyline id=\"zigzag\" points=\"" + zigzag +
                                      "\" fill=\"none\" stroke=\"#000\" stroke-linejoin=\"round\" "
                                      "transform=\"skewX(10)\"/>";
    const struct {
        const char* what;
        std::string body;
        const char* element;
    } cases[] = {
        {"a dotted line a million units long",
         R"svg(<path id="dots" d="M0 0H1000000" fill="none" stroke="#000" stroke-dasharray="0.5 0.5"
               transform="skewX(20)"/>)svg",
         "<path id=\"dots\">"},
        {"21,000 round corners, a disk each", round_corners, "<polyline id=\"zigzag\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        formats::LabelFile file = formats_test::read(c.body);
        const simhost::Art& path = formats_test::top(file);
        EXPECT_EQ(&path, &formats_test::bottom(file)) << "no outline is drawn";
        EXPECT_TRUE(path.style->stroke_paint);
        ASSERT_EQ(file.warnings.size(), 1u);
        EXPECT_EQ(file.warnings[0].element, c.element);
        EXPECT_EQ(file.warnings[0].message.find("its stroke under a skew or a one-way scale is too intricate to draw "
                                                "as an area (more than 20,000 pieces or 16,000 points): it prints at one width"),
                  0u)
            << file.warnings[0].message;
    }
}

} // namespace

namespace {

// The nonzero winding of the flattened outlines round p.
int winding(const std::vector<formats::svg::Outline>& area, formats::svg::Point p)
{
    int turns = 0;
    for (const auto& outline : area) {
        const std::vector<formats::svg::Point> ring = formats::svg::flattened(outline, 0.001);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const formats::svg::Point a = ring[i], b = ring[(i + 1) % ring.size()];
            const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && side > 0) ++turns;
            if (a.y > p.y && b.y <= p.y && side < 0) --turns;
        }
    }
    return turns;
}

// A curve tighter than half the stroke's width: its inner edge turns back
// on itself, and the area must still be all the stroke sweeps, the whole
// circle inside the curve included (cairo's own stroker, and so rsvg,
// leaves a hole there).
TEST(StrokeOutlineArea, ACurveTighterThanHalfTheWidthCoversItsWholeCircle)
{
    std::vector<formats::svg::Outline> path;
    std::string error;
    ASSERT_TRUE(formats::svg::parse_path_data("M30 30 A6 6 0 1 1 42 30 L60 60", path, error)) << error;
    formats::svg::Style style;
    style.stroke_width = 26;
    const auto area = formats::svg::stroke_outline(path, style, formats::svg::Affine::scale(1.3, 1));
    for (double dx = -5.5; dx <= 5.5; dx += 0.5)
        for (double dy = -5.5; dy <= 5.5; dy += 0.5) {
            if (dx * dx + dy * dy > 30) continue;
            EXPECT_NE(winding(area, {(36 + dx) * 1.3, 30 + dy}), 0) << dx << ", " << dy;
        }
}

} // namespace
