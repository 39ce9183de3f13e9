// What the reader reads otherwise than drawn, or cannot print: each warning
// names its element and line.  read_svg collects them into the LabelFile;
// any part of the reader adds one with warn().
#pragma once

#include <string>
#include <unordered_set>

#include <libxml/tree.h>

#include "formats/svg_reader.h"

namespace formats::svg {

// While it lives, warn() adds to its file's warnings.  One per read: the
// reader parts have no other way to the file, and a read runs on one thread.
class WarningCollector {
public:
    explicit WarningCollector(LabelFile& file);
    ~WarningCollector();
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    void add(const xmlNode* node, const std::string& what);

private:
    LabelFile& file_;
    WarningCollector* outer_;
    // An element read again (a symbol used twice) is warned about once.
    std::unordered_set<std::string> given_;
};

// "<tag id="...">: what" at node's line, once per element and text; counted
// past kMaxWarnings, never dropped without a word.  Does nothing outside a
// read.
void warn(const xmlNode* node, const std::string& what);

} // namespace formats::svg
