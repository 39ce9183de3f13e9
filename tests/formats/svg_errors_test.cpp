// Errors as SVG handles them: a path or a points list in error is drawn up
// to the error, an attribute that cannot be read is ignored, and each says
// so in a warning naming the element and its line.  A file that is not SVG
// or has no size stays an error (svg_document_test.cpp).
#include <gtest/gtest.h>

#include "render_compare.h"
#include "svg_fixture.h"

namespace {

struct ErrorCase {
    const char* name;
    const char* body;     // the element in fault on the file's line 5
    const char* element;  // as the warning names it
    const char* message;  // what the warning says
    double left, right;   // what is drawn, in points; left > right: nothing
    // The same picture for rsvg where Debian 12's librsvg draws the fault
    // otherwise than SVG says (it drops a points list in error whole); null:
    // body.
    const char* reference = nullptr;
};

const ErrorCase kErrorCases[] = {
    {"path_incomplete_coordinates", R"svg(<path id="p" d="M10 10 L50 10 L50 50 L90" fill="#000"/>)svg", "<path id=\"p\">",
     "incomplete coordinates at character 25 of the path data; drawn up to there", 7.5, 37.5},
    {"path_unknown_command", R"svg(<path d="M10 10 H80 V80 X 10 10 Z" fill="#000"/>)svg", "<path>",
     "unknown path command at character 16 of the path data; drawn up to there", 7.5, 60},
    {"path_without_a_moveto", R"svg(<path id="q" d="L10 10 L80 80" fill="#000"/>)svg", "<path id=\"q\">",
     "path data must begin with moveto at character 2 of the path data; nothing before it is drawn", 1, 0},
    {"points_bad_number", R"svg(<polygon points="10,10 80,10 80,80 x,y" fill="#000"/>)svg", "<polygon>",
     "bad number at character 19 of the points; drawn up to there", 7.5, 60,
     R"svg(<polygon points="10,10 80,10 80,80" fill="#000"/>)svg"},
    {"points_odd_count", R"svg(<polyline points="10,10 80,10 80,80 5" fill="none" stroke="#000"/>)svg", "<polyline>",
     "an odd number of coordinates in the points; drawn up to there", 7.125, 60.375,
     R"svg(<polyline points="10,10 80,10 80,80" fill="none" stroke="#000"/>)svg"},
    {"length_not_a_length", R"svg(<rect x="ten" y="10" width="40" height="40" fill="#000"/>)svg", "<rect>",
     "the x \"ten\" is not a length; it is ignored", 0, 30},
    {"transform_not_a_transform", R"svg(<rect x="10" y="10" width="40" height="40" transform="spin(3)"/>)svg",
     "<rect>", "unknown transform spin(); the transform is ignored", 7.5, 37.5},
    {"negative_width", R"svg(<rect x="10" y="10" width="-40" height="40"/>)svg", "<rect>",
     "a negative width or height; the rectangle draws nothing", 1, 0},
    {"clip_path_of_nothing", R"svg(<rect width="40" height="40" clip-path="url(#none)"/>)svg", "<rect>",
     "the clip-path \"url(#none)\" names no clipPath; it is drawn unclipped", 0, 30},
    {"text_in_a_clip_path",
     R"svg(<clipPath id="c"><rect width="40" height="40"/><text id="t" y="80">Jam</text></clipPath>)svg"
     R"svg(<rect width="100" height="100" clip-path="url(#c)"/>)svg",
     "<text id=\"t\">", "text in a clip path is not part of the clip; the clip leaves it out", 0, 30,
     R"svg(<rect width="40" height="40"/>)svg"},
    {"mask_of_nothing", R"svg(<rect width="40" height="40" mask="url(#none)"/>)svg", "<rect>",
     "the mask \"url(#none)\" names no mask; it is drawn unmasked", 0, 30},
};

class SvgErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(SvgErrors, DrawWhatSvgDrawsAndWarnOnce)
{
    const ErrorCase& c = GetParam();
    formats::LabelFile file = formats_test::read(c.body);
    ASSERT_EQ(file.warnings.size(), 1u);
    EXPECT_EQ(file.warnings[0].line, 5);
    EXPECT_EQ(file.warnings[0].element, c.element);
    EXPECT_EQ(file.warnings[0].message, c.message);
    const simhost::Art* art = file.document->layers().front()->root->last_child;
    if (c.left > c.right) {
        // Nothing drawn: no art, or none with an outline.
        EXPECT_TRUE(art == nullptr || (art->type == kHostPathArt && art->segments.size() < 2));
        return;
    }
    ASSERT_NE(art, nullptr);
    if (art->clipped) art = art->last_child; // what a clipping group shows is its clip
    const HostRect r = formats_test::bounds(*art, kHostVisibleBounds);
    EXPECT_NEAR(r.left, c.left, 0.01);
    EXPECT_NEAR(r.right, c.right, 0.01);
}

// The picture, against rsvg-convert's render of the same file.
TEST_P(SvgErrors, PreviewAndPdfDrawWhatRsvgDraws)
{
    const ErrorCase& c = GetParam();
    const auto diff = formats_test::render_against_rsvg(formats_test::svg(c.body), c.reference ? formats_test::svg(c.reference) : "",
                                                         std::string("error_") + c.name);
    ASSERT_GT(diff.pixels, 0);
    EXPECT_LE(diff.preview_off, diff.pixels * formats_test::kOffShare) << "preview, of " << diff.pixels;
    EXPECT_LE(diff.pdf_off, diff.pixels * formats_test::kOffShare) << "pdf, of " << diff.pixels;
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& case_info) { return std::string(case_info.param.name); });

} // namespace
