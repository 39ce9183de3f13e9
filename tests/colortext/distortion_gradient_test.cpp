// The distortion scales a gradient with its object: the ramp's ends land
// where the art's own points do.
#include <gtest/gtest.h>

#include "engine/distortion.h"
#include "simhost/document/matrix.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using DistortionGradient = PluginSuites;

TEST_F(DistortionGradient, TheRampScalesAboutTheBaseLineWithItsObject)
{
    // A vertical ramp from the rectangle's bottom edge (v 100) to its top (v 200).
    simhost::Gradient ramp;
    ramp.stops = {{0, fx::cmyk(0, 0, 0, 1), 1}, {1, fx::cmyk(0, 0, 0, 0), 1}};
    HostColor color{};
    color.kind = kHostGradientColor;
    color.c.gradient.gradient_id = doc().gradients.add(ramp);
    color.c.gradient.origin = {0, 100};
    color.c.gradient.angle = 90;
    color.c.gradient.length = 100;
    color.c.gradient.matrix = simhost::kIdentity;
    Art& rect = fx::add_rect(doc(), {10, 200, 60, 100}, fx::filled(color));
    Art& compound = fx::add_compound_path(doc());
    Art& member = fx::add_rect(doc(), {10, 200, 60, 100}, fx::filled(color), &compound);

    apply_distortion(0.9f, 50);
    for (const Art* art : {&rect, &member}) {
        const HostGradientComponents& g = art->style->fill.color.c.gradient;
        const HostPoint start = simhost::apply(g.matrix, g.origin);
        const HostPoint end = simhost::apply(g.matrix, {g.origin.h, g.origin.v + g.length});
        // 50 + 0.9 × (100 − 50) and 50 + 0.9 × (200 − 50).
        EXPECT_NEAR(start.v, 95, 1e-3);
        EXPECT_NEAR(end.v, 185, 1e-3);
        expect_rect(fx::bounds(*art), 10, 185, 60, 95, 2e-3f);
    }
}

} // namespace
} // namespace colortext_test
