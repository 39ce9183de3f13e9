// How many objects reading an element will make, counted from the file
// alone before any is made, so that a few nested uses that multiply into
// millions are refused at the first use instead of after gigabytes.  Each
// element is counted once whatever refers to it, so the forecast costs the
// file's size, not what it expands to.  Every element that draws counts
// as one object, as does a group, a use and a nested svg; a shape that
// turns out to draw nothing counts too, while the members of compound paths
// and clips do not.
#pragma once

#include <cstddef>
#include <string>
#include <vector>
#include <unordered_map>

#include <libxml/tree.h>

#include "formats/svg_in/file_index.h"

namespace formats::svg {

class ArtForecast {
public:
    // Counts stop at cap: past it, the file is refused anyway.  languages:
    // the reader's, which choose a switch's child.
    ArtForecast(const FileIndex& index, std::size_t cap, const std::vector<std::string>& languages)
        : index_(index), cap_(cap), languages_(languages)
    {
    }

    // The objects reading element makes, at most the cap.
    std::size_t objects(xmlNode* element) { return objects(element, 0); }
    // The objects reading element's children makes (a marker's content).
    std::size_t contents(xmlNode* element) { return children(element, 0); }

private:
    std::size_t objects(xmlNode* element, int use_depth);
    std::size_t children(xmlNode* element, int use_depth);
    std::size_t sum(std::size_t a, std::size_t b) const { return a > cap_ - b ? cap_ : a + b; }

    const FileIndex& index_;
    std::size_t cap_;
    const std::vector<std::string>& languages_;
    // Counted elements; an element being counted holds 0, so a use that
    // refers to what holds it adds nothing (the reader refuses it).
    std::unordered_map<const xmlNode*, std::size_t> counted_;
};

} // namespace formats::svg
