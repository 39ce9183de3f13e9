// An element's length and transform attributes.  A value that cannot be
// read refuses the file, naming the element.
#pragma once

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/style.h"

namespace formats::svg {

// A length in user units: em from the style's font size, percent of
// percent_of; fallback when the attribute is missing or blank.
double length_attribute(xmlNode* node, const char* name, const Style& style, double percent_of = 0,
                        double fallback = 0);

// The element's user space: its transform attribute, then ctm.
Affine own_transform(xmlNode* node, const Affine& ctm);
// As above, but a transform property from CSS (style) wins over the
// attribute, and either turns about the transform-origin.
Affine own_transform(xmlNode* node, const Style& style, const Affine& ctm);

} // namespace formats::svg
