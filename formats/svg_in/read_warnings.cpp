/*
 * Routes warnings to the file being read through a per-thread pointer to the innermost live
 * collector. Each collector restores the one before it when destroyed, so they must end in reverse
 * order of their creation, on the thread that made them.
 */
#include "formats/svg_in/read_warnings.h"

#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

namespace {

thread_local WarningCollector* collecting = nullptr;

} // namespace

WarningCollector::WarningCollector(LabelFile& file) : file_(file), outer_(collecting) { collecting = this; }

WarningCollector::~WarningCollector() { collecting = outer_; }

void WarningCollector::add(const xmlNode* node, const std::string& what)
{
    std::string element = "<" + std::string(local_name(node));
    if (auto id = attribute(node, "id")) element += " id=\"" + *id + "\"";
    element += ">";
    const long line = line_of(node);
    // Tested before the limit, so a repeated warning is not counted as left out either.
    if (!given_.insert(std::to_string(line) + element + what).second) return;
    if (file_.warnings.size() >= LabelFile::kMaxWarnings)
        ++file_.warnings_left_out;
    else
        file_.warnings.push_back({line, std::move(element), what});
}

void warn(const xmlNode* node, const std::string& what)
{
    if (collecting) collecting->add(node, what);
}

} // namespace formats::svg
