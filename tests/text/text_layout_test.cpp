// The host's layout of a text's line: pieces where the runs place their
// characters, spacing, and the anchor per chunk.
#include <gtest/gtest.h>

#include "simhost/document/run_metrics.h"
#include "simhost/document/text_data.h"
#include "simhost/document/text_layout.h"

namespace {

simhost::TextRunData run_of(const char* characters, double size = 10)
{
    simhost::TextRunData run;
    run.characters = characters;
    run.font_size = static_cast<HostReal>(size);
    return run;
}

double advance(const char* characters, double size = 10)
{
    return simhost::measure_run({}, characters, size).advance;
}

TEST(TextLayout, LetterAndWordSpacingWidenThePiece)
{
    simhost::TextData text;
    text.runs.push_back(run_of("ab c"));
    text.runs[0].letter_spacing = 1;
    text.runs[0].word_spacing = 3;
    const auto pieces = simhost::layout_text(text);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].advance, advance("ab c") + 4 * 1 + 1 * 3, 1e-9);
}

TEST(TextLayout, TheAnchorSetsEachChunkOnItsPointButLeavesTextOnAPath)
{
    simhost::TextData text;
    text.anchor = 1; // middle
    text.runs.push_back(run_of("ab"));
    text.runs.push_back(run_of("cd"));
    text.runs.push_back(run_of("e"));
    // "cd" starts a chunk of its own at h = 100; "e" was put on a path.
    simhost::CharacterPlacement at_100;
    at_100.has_x = true;
    at_100.x = 100;
    text.runs[1].placements.push_back(at_100);
    simhost::CharacterPlacement on_path;
    on_path.has_x = on_path.has_y = on_path.on_path = true;
    on_path.x = 300;
    on_path.y = 7;
    on_path.rotate = 30;
    text.runs[2].placements.push_back(on_path);

    const auto pieces = simhost::layout_text(text);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[0].x, -advance("ab") / 2, 1e-9);
    EXPECT_NEAR(pieces[1].x, 100 - advance("cd") / 2, 1e-9);
    EXPECT_NEAR(pieces[2].x, 300, 1e-9);
    EXPECT_NEAR(pieces[2].y, 7, 1e-9);
    EXPECT_EQ(pieces[2].rotate, 30);

    // The line's box holds every piece.
    const HostRect box = simhost::line_box(text);
    EXPECT_NEAR(box.left, pieces[0].x, 1e-4);
    EXPECT_GT(box.right, 300);
    EXPECT_GT(box.top, 7);
}

} // namespace
