// What the colortext tests share: a simulated host whose suites the
// plug-in's routines hold, as they do inside PluginMain, and ways to look at
// the text the routines make.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/suite_table.h"
#include "simhost/document/text_data.h"
#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "simhost/text_fixtures.h"
#include "simhost/suites/art_handles.h"

namespace colortext_test {

namespace fx = simhost::fixtures;
using simhost::Art;

class PluginSuites : public ::testing::Test {
protected:
    PluginSuites()
    {
        EXPECT_EQ(acquire_suites(basic()), kHostNoErr);
        host.journal.clear();
    }
    ~PluginSuites() override { release_suites(basic()); }

    const HostBasicSuite* basic() { return static_cast<const HostBasicSuite*>(host.suites.table(kHostBasicSuiteName)); }
    simhost::Document& doc() { return host.document(); }
    // Removes every object, for the next case of a table.
    void clear_art()
    {
        for (Art* art : fx::top_level(doc())) doc().dispose(*art);
    }

    simhost::SimHost host;
};

inline HostArtRef ref(Art& art) { return simhost::to_ref(&art); }

// The text objects of the document, back to front.
inline std::vector<Art*> text_objects(simhost::Document& document)
{
    std::vector<Art*> found;
    for (Art* art : fx::all_art(document))
        if (art->type == kHostTextArt) found.push_back(art);
    return found;
}

// The characters of every run of a text, in reading order.
inline std::string characters(const Art& text)
{
    std::string all;
    for (const auto& run : text.text()->runs) all += run.characters;
    return all;
}

inline bool same_color(const HostColor& a, const HostColor& b)
{
    return a.kind == b.kind && std::equal(std::begin(a.c.bytes), std::end(a.c.bytes), std::begin(b.c.bytes));
}

inline void expect_rect(const HostRect& r, HostReal left, HostReal top, HostReal right, HostReal bottom,
                        float tol = 1e-3f)
{
    EXPECT_NEAR(r.left, left, tol);
    EXPECT_NEAR(r.top, top, tol);
    EXPECT_NEAR(r.right, right, tol);
    EXPECT_NEAR(r.bottom, bottom, tol);
}

} // namespace colortext_test
