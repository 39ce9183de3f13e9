// What the reader passes over although it would print: an XInclude, a
// foreignObject, a filter or a blend mode, a pattern, an @import, an
// element it does not know that holds something.  Each is named by a warning (read_warnings.h), so that what
// the plate leaves out is never lost without a word.
#pragma once

#include <string_view>

#include <libxml/tree.h>

#include "formats/svg_in/file_index.h"
#include "formats/svg_in/style.h"

namespace formats::svg {

// A child of a container that is not an SVG element: an XInclude is
// warned about (what it would include is not fetched); another namespace's
// elements are an editor's data, which nothing prints.
void warn_if_included(const xmlNode* node);

// An SVG element the reader makes no art of: a foreignObject, or an element
// it does not know (Inkscape's flowed text among them) that holds elements
// or text.  An empty one loses nothing.
void warn_unprinted(const xmlNode* node);

// An element drawn without the filter or the blend mode its style names.
void warn_unprinted_effects(const xmlNode* node, const Style& style);

// A fill or stroke of url(#id) that is neither a gradient nor a swatch: a
// pattern, a mesh gradient, a hatch, or an id the file does not hold.  It
// prints as its fallback color, or not at all.
void warn_unprinted_paint(const xmlNode* node, const Style& style, const FileIndex& index);

// A style sheet's @import rules: the sheets they name are not read, so
// their rules are not applied.
void warn_style_imports(const xmlNode* style, std::string_view sheet);


} // namespace formats::svg
