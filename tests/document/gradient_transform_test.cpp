// Gradients move with their art as the transform's flags say, and copies
// keep their gradients and transparency.
#include "simhost/document/matrix.h"
#include "tests/document/doc_test_util.h"

namespace fx = simhost::fixtures;
using simhost::Art;

namespace {

// A gradient color placed by a pure translation (tx, ty).
HostColor placed_gradient(simhost::Document& doc, HostReal tx, HostReal ty)
{
    // The color stores only the id that doc.gradients hands out, so it has meaning on art of this
    // same document alone.
    simhost::Gradient g;
    g.stops = {{0, fx::cmyk(0, 0, 0, 1), 1}, {1, fx::cmyk(0, 0, 0, 0), 1}};
    HostColor color{};
    color.kind = kHostGradientColor;
    color.c.gradient.gradient_id = doc.gradients.add(g);
    color.c.gradient.length = 10;
    // A pure translation leaves the matrix's d at 1, so a later change of d can come only from a
    // transform that reached the gradient.
    color.c.gradient.matrix = simhost::translation(tx, ty);
    return color;
}

// Fill and stroke get the same color, so both start from one matrix and can be checked against one
// expected result.
HostPathStyle gradient_style(const HostColor& color)
{
    HostPathStyle style = fx::filled_and_stroked(color, color, 2);
    return style;
}

} // namespace

TEST(GradientTransform, TheFlagsDecideWhetherGradientsMove)
{
    struct Case {
        const char* name;
        int32_t flags;
        bool gradients_move;
    };
    // The second case sets only the fill gradient flag, yet the loop below expects the stroke's
    // gradient to move as well.
    const Case cases[] = {
        {"objects only", kHostTransformObjects, false},
        {"the art's gradients", kHostTransformObjects | kHostTransformFillGradients, true},
        {"what the plug-in passes", 31, true},
        {"patterns are not gradients", kHostTransformObjects | kHostTransformFillPatterns | kHostTransformStrokePatterns,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simhost::SimHost host;
        simhost::Document& doc = host.document();
        const HostColor gradient = placed_gradient(doc, 1, 2);
        Art& path = fx::add_rect(doc, {0, 10, 10, 0}, gradient_style(gradient));
        const HostMatrix m{1, 0, 0, 0.5f, 3, 4};
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(simhost::to_ref(&path), &m, 1, c.flags), kHostNoErr);
        // The gradient's own placement comes first, then m: (1, 2) becomes (1 + 3, 2 * 0.5 + 4) =
        // (4, 5) with d = 0.5. In the opposite order ty would be 6. Where gradients stay, d, tx
        // and ty remain 1, 1 and 2.
        const HostMatrix expected = c.gradients_move ? simhost::then(simhost::translation(1, 2), m)
                                                     : simhost::translation(1, 2);
        for (const HostColor* color : {&path.style->fill.color, &path.style->stroke.color}) {
            const HostMatrix& got = color->c.gradient.matrix;
            EXPECT_FLOAT_EQ(got.d, expected.d);
            EXPECT_FLOAT_EQ(got.tx, expected.tx);
            EXPECT_FLOAT_EQ(got.ty, expected.ty);
        }
    }
}

TEST(GradientTransform, MoveWithCopyMovesTheCopysGradientAndKeepsItsTransparency)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    // The gradient starts at the origin, so the tx read from the copy at the end is exactly the
    // distance moved.
    Art& path = fx::add_rect(doc, {0, 10, 10, 0}, gradient_style(placed_gradient(doc, 0, 0)));
    // Three different values, so a copy that mixed up two of them would fail.
    path.set_transparency({0.5f, 0.25f, 0.75f});
    // The action is given no object, only parameters; it works on what is selected.
    fx::select(path);
    HostActionParamsRef params = nullptr;
    const auto& actions = *simhost::action_manager_suite();
    ASSERT_EQ(actions.NewActionParams(&params), kHostNoErr);
    actions.SetActionReal(params, static_cast<HostActionKey>(HOST_FOURCC('h', 'o', 'z', 'n')), 20);
    actions.SetActionReal(params, static_cast<HostActionKey>(HOST_FOURCC('v', 't', 'c', 'l')), 0);
    actions.SetActionBoolean(params, static_cast<HostActionKey>(HOST_FOURCC('c', 'o', 'p', 'y')), 1);
    actions.SetActionBoolean(params, static_cast<HostActionKey>(HOST_FOURCC('o', 'b', 'j', 't')), 1);
    // The pattern setting is off, and the copy's gradient is still expected to move along with the
    // object.
    actions.SetActionBoolean(params, static_cast<HostActionKey>(HOST_FOURCC('p', 'a', 't', 'n')), 0);
    ASSERT_EQ(actions.PlayActionEvent("adobe_move", kHostActionDialogOff, params), kHostNoErr);
    actions.DeleteActionParams(params);
    // The copy is looked for right after its source among the siblings; this must stop the test,
    // as the next line dereferences the pointer.
    ASSERT_NE(path.next, nullptr);
    const Art& copy = *path.next;
    EXPECT_FLOAT_EQ(copy.style->fill.color.c.gradient.matrix.tx, 20);
    EXPECT_FLOAT_EQ(copy.style->stroke.color.c.gradient.matrix.tx, 20);
    // The source's matrix must stay at 0, which shows that moving the copy's gradient did not
    // write through to the style it was copied from.
    EXPECT_FLOAT_EQ(path.style->fill.color.c.gradient.matrix.tx, 0);
    EXPECT_FLOAT_EQ(copy.transparency().opacity, 0.5f);
    EXPECT_FLOAT_EQ(copy.transparency().fill_opacity, 0.25f);
    EXPECT_FLOAT_EQ(copy.transparency().stroke_opacity, 0.75f);
}
