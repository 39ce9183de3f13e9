// A text's line cut into pieces: each run flows on from the one before it,
// and a character the run places itself (text_data.h's CharacterPlacement)
// starts a piece where it says.  Every piece is measured in its run's font
// (run_metrics.h); the chunks the line's absolute h positions start are
// set on their points by the text's anchor.  The host's bounds and every
// output lay the text out with this.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/document/text_data.h"

namespace simhost {

struct TextPiece {
    const TextRunData* run = nullptr;
    std::uint32_t first = 0, end = 0; // bytes of the run's characters
    double x = 0, y = 0;              // its origin in text space, v upward
    double rotate = 0;                // degrees, counterclockwise, about the origin
    double advance = 0;               // with the run's letter and word spacing
    double ascent = 0, descent = 0;
    bool on_path = false; // placed on a path: the anchor leaves it
    bool hidden = false;  // off its path: not drawn, not measured
};

// In reading order; an empty run gives an empty piece, so the line keeps
// its height.  A hidden piece is in the list, for the outputs to leave out.  Throws FontMetricsError when a font cannot be read.
std::vector<TextPiece> layout_text(const TextData& text);

// The byte offset of each character of UTF-8 text; a byte that starts no
// valid sequence is a character of its own.
std::vector<std::uint32_t> character_offsets(const std::string& text);

} // namespace simhost
