// A <text> element and its <tspan>s read as runs of characters, each
// tspan a run of its own with its font, size and paint; the characters'
// own x, y, dx, dy and rotate lists, letter- and word-spacing,
// baseline-shift and xml:space as SVG sets them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/style.h"
#include "host/types.h"
#include "simhost/document/document.h"
#include "simhost/document/text_data.h"

namespace formats::svg {

struct TextRunSpec {
    std::string characters;
    double size = 12; // points, as printed
    HostPathStyle style{};
    simhost::FontRequest font{};
    std::vector<simhost::CharacterPlacement> placements; // text space, points
    double letter_spacing = 0, word_spacing = 0, baseline_shift = 0; // points
};

struct TextSpec {
    std::vector<TextRunSpec> runs;
    // Maps text space (h along the baseline from its start, v upward) to
    // the page, without scale: the run sizes carry it.
    HostMatrix matrix{1, 0, 0, 1, 0, 0};
    int anchor = 0; // 0 start, 1 middle, 2 end: where the point is on the line
};

// Resolves a paint to a host color; false when nothing is painted.
using PaintResolver = std::function<bool(const PaintValue&, HostColor&)>;
// The computed style of an element under its parent's.
using StyleOf = std::function<Style(xmlNode*, const Style&)>;
// The outlines a textPath's href names (a path or a basic shape), in the
// text's user space; empty when it names nothing drawable.
using PathOf = std::function<std::vector<Outline>(xmlNode* text_path)>;

// The text of the element; nothing when it holds no characters.  A line of
// multi-line text that gives no position of its own follows the one
// before it after a space.
// Characters in a textPath are set along its path (startOffset, side,
// text-anchor), each turned with it; one past either end is kept in the
// text but hidden, as SVG draws none, and the element is warned about.
std::optional<TextSpec> read_text_element(xmlNode* text, const Style& style, const Affine& ctm,
                                          const PaintResolver& resolve, const StyleOf& style_of,
                                          const PathOf& path_of = {});

// A new text object at the top of container, holding the text's runs.
simhost::Art& make_text_art(simhost::Document& document, const TextSpec& spec, simhost::Art& container);

} // namespace formats::svg
