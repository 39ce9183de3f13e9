/*
 * Lays a text's runs out along one line and returns the pieces, each with its origin, extent and
 * flags. layout_text carries a pen from run to run; closing a piece measures it in its run's font
 * and moves the pen past it, so a piece must be closed before the next one opens. The chunks are
 * shifted for their anchors only once the whole line stands. Pieces point into the caller's runs,
 * so the text must outlive them.
 */
#include "simhost/document/text_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "simhost/document/run_metrics.h"

namespace simhost {

namespace {

// Letter spacing counts once for each character, the last one included, and word spacing once for
// each space. With 5 characters, one of them a space, a letter spacing of 2 and a word spacing of
// 3 add 13 to the font's advance.
void measure(TextPiece& piece)
{
    const std::string_view all(piece.run->characters);
    const std::string_view text = all.substr(piece.first, piece.end - piece.first);
    const RunMetrics metrics = measure_run(piece.run->font, text, piece.run->font_size);
    piece.advance = metrics.advance;
    piece.ascent = metrics.ascent;
    piece.descent = metrics.descent;
    if (piece.run->letter_spacing != 0 || piece.run->word_spacing != 0) {
        const auto count = character_offsets(std::string(text)).size();
        const auto spaces = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
        piece.advance += piece.run->letter_spacing * static_cast<double>(count) +
                         piece.run->word_spacing * static_cast<double>(spaces);
    }
}

} // namespace

std::vector<std::uint32_t> character_offsets(const std::string& bytes)
{
    std::vector<std::uint32_t> offsets;
    offsets.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        offsets.push_back(static_cast<std::uint32_t>(i));
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The lead byte tells how long the sequence should be; if a continuation byte is missing
        // or wrong, the walk moves on by one byte. So C3 A9 41 gives offsets 0 and 2, while C3 41
        // gives 0 and 1.
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        bool ok = i + n <= bytes.size();
        for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        i += ok ? n : 1;
    }
    return offsets;
}

std::vector<TextPiece> layout_text(const TextData& text)
{
    std::vector<TextPiece> pieces;
    std::vector<std::size_t> chunk_starts{0};
    std::vector<int> chunk_anchors{text.anchor};
    double pen_x = 0, pen_y = 0;
    auto close = [&](TextPiece& piece) {
        measure(piece);
        pen_x = piece.x + piece.advance * 1; // the pen runs along h, whatever a piece's turn
        // Only the piece is shifted: pen_y keeps the plain baseline, so the next run does not
        // inherit the shift.
        piece.y += piece.run->baseline_shift;
    };
    for (const TextRunData& run : text.runs) {
        if (run.placements.empty() || run.characters.empty()) {
            TextPiece piece{&run, 0, static_cast<std::uint32_t>(run.characters.size()), pen_x, pen_y};
            close(piece);
            pieces.push_back(piece);
            continue;
        }
        const std::vector<std::uint32_t> offsets = character_offsets(run.characters);
        // The iterator only moves forward, so placements must come in ascending offset order. One
        // that points inside a multi-byte character is skipped.
        auto placement = run.placements.begin();
        std::optional<TextPiece> open;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            while (placement != run.placements.end() && placement->offset < offsets[i]) ++placement;
            const bool placed = placement != run.placements.end() && placement->offset == offsets[i];
            if (placed || !open) {
                if (open) {
                    // Closing sets pen_x, which the new piece starts from unless its placement
                    // gives an h of its own.
                    close(*open);
                    pieces.push_back(*open);
                }
                if (placed) {
                    if (placement->has_x) {
                        pen_x = placement->x;
                        const int anchor = placement->anchor >= 0 ? placement->anchor : text.anchor;
                        if (placement->on_path) {
                            // A path places it: it starts no chunk.
                        } else if (!pieces.empty()) {
                            // The open piece has just been pushed, so the size is the index the
                            // new piece will get.
                            chunk_starts.push_back(pieces.size());
                            chunk_anchors.push_back(anchor);
                        } else {
                            chunk_anchors.front() = anchor;
                        }
                    }
                    if (placement->has_y) pen_y = placement->y;
                    pen_x += placement->dx;
                    pen_y += placement->dy;
                }
                open = TextPiece{&run, offsets[i], offsets[i], pen_x, pen_y, placed ? placement->rotate : 0.0};
                open->on_path = placed && placement->on_path;
                open->hidden = placed && placement->hidden;
            }
            open->end = i + 1 < offsets.size() ? offsets[i + 1] : static_cast<std::uint32_t>(run.characters.size());
        }
        close(*open);
        pieces.push_back(*open);
    }
    // Each chunk set on its point by its anchor.
    chunk_starts.push_back(pieces.size());
    for (std::size_t c = 0; c + 1 < chunk_starts.size(); ++c) {
        if (chunk_anchors[c] == 0) continue;
        double left = 0, right = 0;
        bool first = true;
        for (std::size_t p = chunk_starts[c]; p < chunk_starts[c + 1]; ++p) {
            if (pieces[p].on_path) continue;
            if (first) left = right = pieces[p].x;
            first = false;
            left = std::min(left, pieces[p].x);
            right = std::max(right, pieces[p].x + pieces[p].advance);
        }
        // Anchor 1 centres the chunk on its point and other nonzero values end it there. A chunk
        // from 100 to 160 with anchor 1 moves back by 30 and then runs from 70 to 130.
        const double shift = (right - left) * (chunk_anchors[c] == 1 ? 0.5 : 1.0);
        for (std::size_t p = chunk_starts[c]; p < chunk_starts[c + 1]; ++p)
            if (!pieces[p].on_path) pieces[p].x -= shift;
    }
    return pieces;
}

} // namespace simhost
