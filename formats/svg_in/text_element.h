// Simple single-line text: a <text> element and its <tspan>s read as runs
// of characters, each with its size and paint, standing on one baseline.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/style.h"
#include "host/types.h"
#include "simhost/document/document.h"

namespace formats::svg {

struct TextRunSpec {
    std::string characters;
    double size = 12; // points, as printed
    HostPathStyle style{};
    simhost::FontRequest font{};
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

// The text of the element; nothing when it holds no characters.  Lines of
// multi-line text are joined with a space.
std::optional<TextSpec> read_text_element(xmlNode* text, const Style& style, const Affine& ctm,
                                          const PaintResolver& resolve, const StyleOf& style_of);

// A new text object at the top of container, holding the text's runs.
simhost::Art& make_text_art(simhost::Document& document, const TextSpec& spec, simhost::Art& container);

} // namespace formats::svg
