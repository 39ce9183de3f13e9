// A simulated host with the plug-in's suites held, for calling the mark
// routines directly and reading the document they leave.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "simhost/sim_host.h"
#include "tests/support/art_inspection.h"
#include "tests/support/in_process.h"

namespace marks_testing {

inline const std::string kRegistrationMessage =
    "Problem with the [Registration] Swatch.  Please check that it's defined.";
inline const std::string kDrawObjectMessage = "Problem with draw_object().";

// A host of its own; one made inside a test is current until it goes.
struct MarksHost {
    simhost::SimHost host;
    testing_support::HeldSuites held{host};

    MarksHost() { host.journal.clear(); }

    simhost::Document& document() { return host.document(); }
    std::vector<simhost::Art*> paths() { return testing_support::all_paths(document()); }
    std::vector<simhost::Art*> objects() { return testing_support::layer_objects(document()); }
    HostColor registration() { return document().registration_color(); }
    void make_registration_unreadable() { host.faults.fail_always("SwatchList.GetSwatchColor", kHostCantErr); }
    // The journal's operations of the given suite prefixes only, in order.
    std::vector<std::string> calls(std::initializer_list<const char*> prefixes) const
    {
        std::vector<std::string> out;
        for (const auto& e : host.journal.entries())
            for (const char* prefix : prefixes)
                if (e.op.starts_with(prefix)) {
                    out.push_back(e.op);
                    break;
                }
        return out;
    }
};

struct MarksTest : ::testing::Test, MarksHost {};

// A point at h, v.
struct At {
    HostReal h, v;
};

inline void expect_at(const HostPathSegment& s, At expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(s.p.h, expected.h, tolerance);
    EXPECT_NEAR(s.p.v, expected.v, tolerance);
}

inline void expect_box(const HostRect& box, HostReal left, HostReal top, HostReal right, HostReal bottom,
                       float tolerance = 1e-4f)
{
    EXPECT_NEAR(box.left, left, tolerance);
    EXPECT_NEAR(box.top, top, tolerance);
    EXPECT_NEAR(box.right, right, tolerance);
    EXPECT_NEAR(box.bottom, bottom, tolerance);
}

// A two-anchor line between the points, in either direction.
inline void expect_line(const simhost::Art& path, At a, At b, float tolerance = 1e-4f)
{
    ASSERT_EQ(path.segments.size(), 2u);
    EXPECT_TRUE(path.closed);
    const auto& s = path.segments;
    const bool forward = std::abs(s[0].p.h - a.h) <= tolerance && std::abs(s[0].p.v - a.v) <= tolerance;
    expect_at(s[0], forward ? a : b, tolerance);
    expect_at(s[1], forward ? b : a, tolerance);
}

} // namespace marks_testing
