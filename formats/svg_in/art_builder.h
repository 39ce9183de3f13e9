// Makes the document's art for what the reader reads: every object counted
// against the file's limit and the document's memory budget, every number
// checked against what the document holds, named after its element, paths
// made from outlines.
#pragma once

#include <cstddef>
#include <vector>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/text_element.h"
#include "formats/svg_reader.h"
#include "host/types.h"
#include "simhost/document/document.h"

namespace formats::svg {

class ArtBuilder {
public:
    explicit ArtBuilder(LabelFile& file) : file_(file), document_(*file.document) {}

    simhost::Document& document() { return document_; }

    // A new object on top of container; node is the element it comes from.
    simhost::Art& make(HostArtType type, simhost::Art& container, xmlNode* node);
    simhost::Art& make_text(const TextSpec& spec, simhost::Art& container, xmlNode* node);
    // A path, or a compound path of several, from outlines in the user space
    // ctm maps to the page; null when no outline has two anchors.
    simhost::Art* make_outlines(std::vector<Outline> outlines, const Affine& ctm, const HostPathStyle& style,
                                simhost::Art& container, xmlNode* node);

    // Refuses the file at node unless objects more (a use's forecast) fit
    // the file's limit and the document's memory budget.
    void expect(std::size_t objects, xmlNode* node);
    // Counts bytes more (an image's pixels) against the memory budget, or
    // refuses the file at node.
    void hold_bytes(std::size_t bytes, xmlNode* node);

    // Gives art the element's name (its label, else its id), remembered for
    // finding the die, and the element's hidden and locked state.
    void name(simhost::Art& art, xmlNode* node, const Style& style);

private:
    void count(xmlNode* node);
    void add_segments(simhost::Art& path, const Outline& outline, const HostPathStyle& style, xmlNode* node);

    LabelFile& file_;
    simhost::Document& document_;
    std::size_t art_count_ = 0;
};

} // namespace formats::svg
