// Inkscape's layers: the root's groups with inkscape:groupmode="layer"
// become the document's layers, named by their label, locked and hidden as
// the file says.  The document's first layer takes the file's first layer
// unless art outside any layer came before it.
#pragma once

#include <string>
#include <unordered_map>

#include <libxml/tree.h>

#include "formats/svg_in/affine.h"
#include "formats/svg_in/element_reader.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/style_cascade.h"
#include "simhost/document/document.h"

namespace formats::svg {

bool is_layer(const xmlNode* node);

class LayerReader {
public:
    LayerReader(simhost::Document& document, const StyleCascade& cascade, ElementReader& elements)
        : document_(document), cascade_(cascade), elements_(elements)
    {
    }

    // The layer and its art; it becomes the current layer.
    void read_layer(xmlNode* node, const Style& parent, const Affine& ctm);
    // An element of the root outside any layer: its art goes into the
    // current layer.
    void read_outside_layers(xmlNode* node, const Style& parent, const Affine& ctm);
    // The current layer is the one the namedview names, else the topmost
    // layer that is neither locked nor hidden, else the topmost.
    void choose_current_layer(const xmlNode* namedview);

private:
    simhost::Layer& next_layer(std::string name);

    simhost::Document& document_;
    const StyleCascade& cascade_;
    ElementReader& elements_;
    bool first_layer_free_ = true;
    std::unordered_map<std::string, simhost::Layer*> layer_ids_;
};

} // namespace formats::svg
