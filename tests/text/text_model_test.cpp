// The host's text model through its suites: runs, characters, sizes,
// paint, bounds from the font's metrics, and moving a text through any of
// its handles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "simhost/document/matrix.h"
#include "simhost/document/run_metrics.h"
#include "simhost/document/text_data.h"
#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"
#include "simhost/text_fixtures.h"

namespace fx = simhost::fixtures;
using simhost::Art;

namespace {

// The host's own font, as the host measures a run the plug-in made: the
// AFM metrics on Windows, the font file shaped on Linux.
struct HostFont {
    double advance(const char* characters, double size) const
    {
        return simhost::measure_run({}, characters, size).advance;
    }
    // The ascent and descent depend on the size and not on the characters, so an empty string is
    // enough to measure them.
    double ascent(double size) const { return simhost::measure_run({}, "", size).ascent; }
    // This is a position relative to the baseline and not a length: it lies below, so it is
    // negative.
    double descent(double size) const { return simhost::measure_run({}, "", size).descent; }
};

const HostTextRunSuite& runs() { return *simhost::text_run_suite(); }
const HostArtSuite& art_suite() { return *simhost::art_suite(); }

// Takes any handle that stands for art, so the tests also pass it runs and the text path's art. If
// the call fails, the test is marked failed and the zeroed rectangle is answered.
HostRect bounds_of(HostArtRef art)
{
    HostRect r{};
    EXPECT_EQ(art_suite().GetArtBounds(art, &r), kHostNoErr);
    return r;
}

// The expected values are worked out partly in double and narrowed to HostReal, so the edges are
// compared within a tolerance.
void expect_rect(const HostRect& r, const HostRect& e, float tol = 1e-3f)
{
    EXPECT_NEAR(r.left, e.left, tol);
    EXPECT_NEAR(r.top, e.top, tol);
    EXPECT_NEAR(r.right, e.right, tol);
    EXPECT_NEAR(r.bottom, e.bottom, tol);
}

class TextModel : public ::testing::Test {
protected:
    // The helpers use EXPECT because a googletest ASSERT cannot stand in a function that returns a
    // value; on failure the caller goes on with whatever the call left in the reference.
    HostArtRef new_text()
    {
        HostArtRef text = nullptr;
        EXPECT_EQ(art_suite().NewArt(kHostTextArt, kHostPlaceAboveAll, nullptr, &text), kHostNoErr);
        return text;
    }
    HostTextRunRef first_run(HostArtRef text)
    {
        HostTextRunRef run = nullptr;
        EXPECT_EQ(runs().GetFirstRun(text, &run), kHostNoErr);
        return run;
    }
    // The art is reached in two steps, from the text to its text path and from there to the path's
    // art.
    HostArtRef path_art(HostArtRef text)
    {
        HostTextPathRef path = nullptr;
        HostArtRef art = nullptr;
        EXPECT_EQ(simhost::text_path_suite()->GetTextPath(text, &path), kHostNoErr);
        EXPECT_EQ(simhost::text_path_suite()->GetTextPathArt(path, &art), kHostNoErr);
        return art;
    }

    simhost::SimHost host;
    const HostFont font{};
};

TEST_F(TextModel, ANewTextHasOneEmptyRunInTheDefaultSizeAndIsOneEntryOfTheDocument)
{
    HostArtRef text = new_text();
    HostTextRunRef run = first_run(text);
    int32_t count = 0;
    EXPECT_EQ(runs().GetRunCharacterCount(run, &count), kHostNoErr);
    EXPECT_EQ(count, 1) << "the run's end";
    HostReal size = 0;
    EXPECT_EQ(runs().GetRunFontSize(run, &size), kHostNoErr);
    EXPECT_EQ(size, simhost::kDefaultFontSize);
    // Starts as the run itself, so the nullptr below must have been written by the call.
    HostTextRunRef next = run;
    EXPECT_EQ(runs().GetNextRun(run, &next), kHostNoErr);
    EXPECT_EQ(next, nullptr);
    // Its run and text path are not objects of the layer.
    EXPECT_EQ(fx::count_art(host.document()), 1);
    HostArtType type = 0;
    // A run's handle is accepted where art is expected and answers the type of a text.
    EXPECT_EQ(art_suite().GetArtType(run, &type), kHostNoErr);
    EXPECT_EQ(type, kHostTextArt);
}

TEST_F(TextModel, CharactersAreWrittenFromAStartAndReadBackCutToFit)
{
    HostTextRunRef run = first_run(new_text());
    // The count limits what is taken: only "Hello" of the longer string is written.
    ASSERT_EQ(runs().SetRunCharacters(run, 0, 5, "Hello, world"), kHostNoErr);
    // Writing from 4 keeps "Hell" and adds three characters, "o!!", which gives "Hello!!"; the "?"
    // lies past the count.
    ASSERT_EQ(runs().SetRunCharacters(run, 4, 3, "o!!?"), kHostNoErr);
    char buffer[16];
    ASSERT_EQ(runs().GetRunCharacters(run, buffer, sizeof buffer), kHostNoErr);
    EXPECT_STREQ(buffer, "Hello!!");
    // A buffer of 4 holds three characters and the terminating zero.
    ASSERT_EQ(runs().GetRunCharacters(run, buffer, 4), kHostNoErr);
    EXPECT_STREQ(buffer, "Hel");
    int32_t count = 0;
    // "Hello!!" has seven characters and the run's end makes eight, so this count matches what the
    // run already holds.
    EXPECT_EQ(runs().SetRunCharacterCount(run, 8), kHostNoErr);
    EXPECT_EQ(runs().GetRunCharacterCount(run, &count), kHostNoErr);
    EXPECT_EQ(count, 8);
}

TEST_F(TextModel, BadArgumentsAreRefused)
{
    HostArtRef text = new_text();
    HostTextRunRef run = first_run(text);
    // Real art of the wrong type, to show that the text routines check what a handle stands for
    // and not just that it exists.
    Art& rect = fx::add_rect(host.document(), {0, 1, 1, 0});
    HostTextRunRef out = nullptr;
    HostTextPathRef path = nullptr;
    char buffer[4];
    // The run is still empty, so 0 is the only start it accepts.
    EXPECT_EQ(runs().SetRunCharacters(run, 1, 1, "x"), kHostBadParameterErr) << "start past the end";
    EXPECT_EQ(runs().SetRunCharacters(run, 0, -1, "x"), kHostBadParameterErr);
    EXPECT_EQ(runs().SetRunCharacters(run, 0, 1, nullptr), kHostBadParameterErr);
    // Even an empty run counts 1 for its end, so 0 is below the smallest count.
    EXPECT_EQ(runs().SetRunCharacterCount(run, 0), kHostBadParameterErr);
    EXPECT_EQ(runs().SetRunFontSize(run, 0), kHostBadParameterErr);
    EXPECT_EQ(runs().SetRunFontSize(run, std::nanf("")), kHostBadParameterErr);
    // A buffer of no bytes has no room even for the terminating zero.
    EXPECT_EQ(runs().GetRunCharacters(run, buffer, 0), kHostBadParameterErr);
    EXPECT_EQ(runs().GetFirstRun(simhost::to_ref(&rect), &out), kHostBadParameterErr);
    EXPECT_EQ(runs().SetRunFontSize(simhost::to_ref(&rect), 12), kHostBadParameterErr);
    EXPECT_EQ(runs().InsertRun(new_text(), run, &out), kHostBadParameterErr) << "a run of another text";
    EXPECT_EQ(simhost::text_path_suite()->GetTextPath(simhost::to_ref(&rect), &path), kHostBadParameterErr);

    // A disposed text's handles answer errors, not stale data.
    ASSERT_EQ(art_suite().DisposeArt(text), kHostNoErr);
    HostRect r{};
    // The run's handle was taken before its text was disposed of; it must be refused although the
    // caller still holds it.
    EXPECT_EQ(runs().SetRunFontSize(run, 12), kHostBadParameterErr);
    EXPECT_NE(art_suite().GetArtBounds(run, &r), kHostNoErr);
    HostMatrix m = simhost::translation(1, 1);
    EXPECT_EQ(simhost::transform_art_suite()->TransformArt(run, &m, 1, kHostTransformObjects), kHostBadParameterErr);
}

TEST_F(TextModel, BoundsComeFromTheFontsAdvancesAscentAndDescent)
{
    HostArtRef text = new_text();
    HostTextRunRef run = first_run(text);
    ASSERT_EQ(runs().SetRunCharacters(run, 0, 5, "Hi Hi"), kHostNoErr);
    ASSERT_EQ(runs().SetRunFontSize(run, 20), kHostNoErr);
    const double advance = font.advance("Hi Hi", 20);
    EXPECT_GT(advance, 0);
    // A new text has its baseline's origin at (0, 0), so the box runs from 0 to the advance, with
    // its top at the ascent and its bottom at the negative descent.
    expect_rect(bounds_of(text), {0, static_cast<HostReal>(font.ascent(20)), static_cast<HostReal>(advance),
                                  static_cast<HostReal>(font.descent(20))});

    // An empty text keeps the height of its line.
    HostArtRef empty = new_text();
    // The size was never set here, so 12 is the size a new run starts with; with no characters,
    // left and right are both 0.
    expect_rect(bounds_of(empty), {0, static_cast<HostReal>(font.ascent(12)), 0,
                                   static_cast<HostReal>(font.descent(12))});
}

TEST_F(TextModel, RunsAreInsertedAheadAndTheLineHoldsThemAll)
{
    HostArtRef text = new_text();
    HostTextRunRef last = first_run(text);
    ASSERT_EQ(runs().SetRunCharacters(last, 0, 3, "end"), kHostNoErr);
    ASSERT_EQ(runs().SetRunFontSize(last, 30), kHostNoErr);
    HostPathStyle red = simhost::default_text_paint();
    red.fill.color = fx::cmyk(0, 1, 1, 0);
    // Size and paint must be set before the insertion, because the new run takes them over at that
    // moment.
    ASSERT_EQ(runs().SetRunPaintStyle(last, &red), kHostNoErr);

    HostTextRunRef start = nullptr;
    ASSERT_EQ(runs().InsertRun(text, last, &start), kHostNoErr);
    HostReal size = 0;
    HostPathStyle style{};
    EXPECT_EQ(runs().GetRunFontSize(start, &size), kHostNoErr);
    EXPECT_EQ(size, 30) << "the new run takes the size of the run it stands ahead of";
    EXPECT_EQ(runs().GetRunPaintStyle(start, &style), kHostNoErr);
    EXPECT_EQ(style.fill.color.c.four.magenta, 1);
    ASSERT_EQ(runs().SetRunCharacters(start, 0, 6, "start "), kHostNoErr);
    // Changing the new run must leave the one it was copied from alone; the widths below still
    // count "end" at 30.
    ASSERT_EQ(runs().SetRunFontSize(start, 10), kHostNoErr);

    HostTextRunRef first = nullptr, second = nullptr, third = nullptr;
    ASSERT_EQ(runs().GetFirstRun(text, &first), kHostNoErr);
    ASSERT_EQ(runs().GetNextRun(first, &second), kHostNoErr);
    ASSERT_EQ(runs().GetNextRun(second, &third), kHostNoErr);
    EXPECT_EQ(first, start);
    EXPECT_EQ(second, last);
    EXPECT_EQ(third, nullptr);

    const simhost::TextData& data = *simhost::as_art(text)->text();
    const auto layout = simhost::layout_runs(data);
    ASSERT_EQ(layout.size(), 2u);
    // The second run begins where the first one's advance ends, and the trailing space of "start "
    // counts toward it.
    EXPECT_DOUBLE_EQ(layout[1].offset, font.advance("start ", 10));
    const HostRect b = bounds_of(text);
    EXPECT_NEAR(b.right, font.advance("start ", 10) + font.advance("end", 30), 1e-3);
    EXPECT_NEAR(b.top, font.ascent(30), 1e-3) << "the tallest run sets the line";
}

// Moving the text object, a run or the text path's art moves the one text
// once, and every handle measures it where it now is.
TEST_F(TextModel, EveryHandleMovesTheSameTextOnce)
{
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        // Each round makes a text of its own, so no earlier move is carried into the bounds.
        HostArtRef text = new_text();
        ASSERT_EQ(runs().SetRunCharacters(first_run(text), 0, 4, "Text"), kHostNoErr);
        const HostArtRef handles[] = {text, first_run(text), path_art(text)};
        const HostRect before = bounds_of(text);
        const HostMatrix m = simhost::translation(10, -20);
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(handles[which], &m, 1, 31), kHostNoErr);
        // The move adds 10 to h and takes 20 from v. A text moved once for itself and again for
        // its run would land at 20 and -40.
        const HostRect expected{before.left + 10, before.top - 20, before.right + 10, before.bottom - 20};
        for (HostArtRef handle : handles) expect_rect(bounds_of(handle), expected);
    }
}

TEST_F(TextModel, BoundsFollowRotationAndScale)
{
    Art& text = fx::add_point_text(host.document(), "Label", 10, {100, 50});
    const HostRect flat = bounds_of(simhost::to_ref(&text));
    const HostReal w = flat.right - flat.left;
    const HostReal asc = static_cast<HostReal>(font.ascent(10));
    // The sign is turned so that both heights are plain lengths, to be added or subtracted once
    // the text stands on its side.
    const HostReal desc = static_cast<HostReal>(-font.descent(10));

    // A quarter turn counterclockwise about the baseline's origin.
    HostMatrix turn = simhost::translation(-100, -50);
    // The matrix takes (1, 0) to (0, 1) about the origin. The baseline's origin is therefore moved
    // to (0, 0) first and back afterwards; then() applies its first argument first.
    turn = simhost::then(turn, HostMatrix{0, 1, -1, 0, 0, 0});
    turn = simhost::then(turn, simhost::translation(100, 50));
    ASSERT_EQ(simhost::transform_art_suite()->TransformArt(simhost::to_ref(&text), &turn, 1, 31), kHostNoErr);
    // After the turn the line runs upward from v 50 to 50 + w. What stood above the baseline now
    // lies to its left, and the descent to its right.
    expect_rect(bounds_of(simhost::to_ref(&text)), {100 - asc, 50 + w, 100 + desc, 50});

    const HostMatrix squash{1, 0, 0, 0.5f, 0, 0};
    ASSERT_EQ(simhost::transform_art_suite()->TransformArt(simhost::to_ref(&text), &squash, 1, 31), kHostNoErr);
    // The squash comes on top of the turn and halves v about 0: the bottom goes from 50 to 25 and
    // the top from 50 + w to half of that, while h stays.
    expect_rect(bounds_of(simhost::to_ref(&text)), {100 - asc, (50 + w) / 2, 100 + desc, 25});
}

TEST_F(TextModel, ADuplicateHasTextOfItsOwn)
{
    Art& text = fx::add_point_text(host.document(), "Original", 10, {5, 5});
    Art& copy = host.document().duplicate(text);
    ASSERT_EQ(host.document().place(copy, kHostPlaceAboveAll, nullptr), kHostNoErr);
    // The test stops here if the two share their text, since the edits below would then change
    // both.
    ASSERT_NE(copy.text(), text.text());

    HostTextRunRef copy_run = first_run(simhost::to_ref(&copy));
    EXPECT_NE(simhost::as_art(copy_run), text.text()->runs.front().art);
    // Writing four characters from 0 also drops the rest of the eight in "Original", so the copy
    // reads just "Copy".
    ASSERT_EQ(runs().SetRunCharacters(copy_run, 0, 4, "Copy"), kHostNoErr);
    const HostMatrix m = simhost::translation(100, 0);
    // The copy is moved through its run, from 5 to 105, while the original must stay at 5.
    ASSERT_EQ(simhost::transform_art_suite()->TransformArt(copy_run, &m, 1, 31), kHostNoErr);

    EXPECT_EQ(text.text()->runs.front().characters, "Original");
    EXPECT_EQ(copy.text()->runs.front().characters, "Copy");
    EXPECT_NEAR(bounds_of(simhost::to_ref(&text)).left, 5, 1e-4);
    EXPECT_NEAR(bounds_of(simhost::to_ref(&copy)).left, 105, 1e-4);
    // The copy's text path must lead to the copy too, so its art measures at the moved place.
    EXPECT_EQ(bounds_of(path_art(simhost::to_ref(&copy))).left, bounds_of(simhost::to_ref(&copy)).left);
}

} // namespace
