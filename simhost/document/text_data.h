// The text model of a point text object.
//
// A text object holds one line of text: its runs in reading order, each
// with its characters, font, font size and paint, along a baseline.  A run
// made by the plug-in asks for no font and is set in the host's own
// (run_metrics.h).  The placement matrix maps the text's
// own space (baseline origin at (0, 0), the line running along +h, v upward)
// onto the page, so moving, turning or scaling the text only changes the
// placement.
//
// Each run and the text path's art are Art objects of their own, of the
// text kind, that share the text object's TextData: the art operations
// accept them, and measuring or transforming any of them measures or moves
// that one text.  They are not linked into any layer, so no walk of the
// document and no matching query meets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/types.h"
#include "simhost/document/font_request.h"

namespace simhost {

class Document;
struct Art;

// Where one character of a run is set, when the text places it itself: an
// absolute position on either axis (in text space, v upward), a shift from
// where the text would set it, a turn about its origin.  A character with
// a placement starts a piece of its own; the characters after it follow on.
struct CharacterPlacement {
    std::uint32_t offset = 0; // of its first byte in the run's characters
    bool has_x = false, has_y = false;
    double x = 0, y = 0;
    double dx = 0, dy = 0;
    double rotate = 0; // degrees, counterclockwise
    // Set on a path: where it stands is final, no anchor moves it and it
    // starts no chunk.
    bool on_path = false;
    // Past the ends of its path: it takes its room but shows nothing.
    bool hidden = false;
    // With an absolute h: the anchor of the chunk it starts (0 start,
    // 1 middle, 2 end); -1 for the text's own.
    int anchor = -1;
};

struct TextRunData {
    Art* art = nullptr; // the run's own handle
    std::string characters;
    HostReal font_size = 12;
    HostPathStyle paint{};
    FontRequest font{};
    std::vector<CharacterPlacement> placements; // by offset; most runs have none
    // Points: added after each character, after each space; the run's
    // baseline raised by the shift.
    double letter_spacing = 0, word_spacing = 0, baseline_shift = 0;
};

// What a HostTextPathRef names.
struct TextPath {
    Art* art = nullptr; // the text path as art
};

struct TextData {
    Art* object = nullptr; // the text object
    std::vector<TextRunData> runs;
    TextPath path;
    HostMatrix placement{1, 0, 0, 1, 0, 0};
    // Where each chunk of the line (from its start, or a character placed
    // at an absolute h) stands on its starting point: 0 start, 1 middle,
    // 2 end.
    int anchor = 0;

    // The run whose handle is art, or null.
    TextRunData* run(const Art* art);
};

inline constexpr HostReal kDefaultFontSize = 12;

// The paint of a new text: filled with four-color black, not stroked.
HostPathStyle default_text_paint();

// Gives a new text object its text model: one empty run in the default
// font, size and paint, its text path, placed at the page's origin.
void make_text(Document& document, Art& text);

// A copy of the text for the duplicate of its text object, with runs and a
// text path of its own.
std::shared_ptr<TextData> clone_text(Document& document, const TextData& text, Art& copy);

// The text model behind any handle of a text (the object, a run, the text
// path's art), or null when art is no text or its text object is disposed.
TextData* live_text(const Art& art);

// The line's box in the text's own space: around every piece of it
// (text_layout.h), from the largest descent to the largest ascent of the
// runs' sizes.  An empty text keeps its height.
HostRect line_box(const TextData& text);

// Where each run starts along the baseline and how far it advances, in the
// text's own space, in reading order: what the exports set each run at.
struct RunLayout {
    const TextRunData* run = nullptr;
    double offset = 0;
    double width = 0;
};
std::vector<RunLayout> layout_runs(const TextData& text);

// The bounds of a text (through any of its handles): the line's box after
// the placement, the same under either bounds option.  False when art holds
// no live text.  Throws FontMetricsError when the font cannot be read.
bool text_bounds(const Art& text, int32_t options, HostRect* bounds);

// Applies m to the text: its placement, and so everything it holds.
void transform_text(Art& text, const HostMatrix& m);

} // namespace simhost
