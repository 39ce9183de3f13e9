// What the reader passes over although it would print: an XInclude, a
// foreignObject, a filter, an element it does not know that holds
// something.  Each is named by a warning (read_warnings.h), so that what
// the plate leaves out is never lost without a word.
#pragma once

#include <libxml/tree.h>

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

// An element drawn without the filter its style names.
void warn_if_filtered(const xmlNode* node, const Style& style);

} // namespace formats::svg
