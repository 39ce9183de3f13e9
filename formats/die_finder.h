// Finds the die of a label file: the outline of one label, which the
// command selects before it runs the plug-in.
#pragma once

#include <string>

#include "formats/svg_reader.h"

namespace formats {

// The element whose id or label is wanted when one is asked for ("#ID":
// whose id is ID); else the
// one whose id or label is "die"; else the one closed rectangle that
// encloses all the other art.  Throws FormatError saying why there is none.
simhost::Art& find_die(const LabelFile& file, const std::string& wanted = {});

} // namespace formats
