/*
 * Reads the root's children into document layers. read_layer() and read_outside_layers() share the
 * document's current layer and first_layer_free_, so they must be called in file order.
 * choose_current_layer() comes after them, since it needs the ids read_layer() gathered and
 * replaces the current layer it left.
 */
#include "formats/svg_in/layers.h"

#include <utility>

#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/unprinted_elements.h"
#include "formats/svg_in/xml_tree.h"

namespace formats::svg {

bool is_layer(const xmlNode* node)
{
    return is_svg_element(node, "g") && attribute(node, "groupmode", kInkscapeNs).value_or("") == "layer";
}

void LayerReader::read_layer(xmlNode* node, const Style& parent, const Affine& ctm)
{
    const Style style = cascade_.style_of(node, parent);
    warn_unprinted_effects(node, style);
    simhost::Layer& layer =
        next_layer(attribute(node, "label", kInkscapeNs).value_or(attribute(node, "id").value_or("Layer")));
    layer.hidden = style.display_none || !style.visible;
    layer.locked = flag_attribute(node, "insensitive", kSodipodiNs);
    // emplace keeps the first layer when an id occurs twice. The pointer is used after more layers
    // are added, so a layer must keep its address.
    if (auto id = attribute(node, "id")) layer_ids_.emplace(*id, &layer);
    // Art that follows outside any layer lands in this one.
    document_.set_current_layer(layer);
    elements_.read_children(node, style, own_transform(node, ctm), *layer.root, 0);
}

// The document's first layer for the file's first layer while it is free,
// else a new layer on top.
simhost::Layer& LayerReader::next_layer(std::string name)
{
    if (!first_layer_free_) return document_.add_layer(std::move(name));
    first_layer_free_ = false;
    // While the flag is set read_layer() has not yet moved the current layer, so this is still the
    // document's first.
    simhost::Layer& layer = document_.current_layer();
    layer.name = std::move(name);
    return layer;
}

void LayerReader::read_outside_layers(xmlNode* node, const Style& parent, const Affine& ctm)
{
    simhost::Art& root = *document_.current_layer().root;
    elements_.read_element(node, parent, ctm, root, 0);
    // Definitions and the like make no art and leave the first layer free.
    if (root.first_child) first_layer_free_ = false;
}

void LayerReader::choose_current_layer(const xmlNode* namedview)
{
    if (namedview)
        if (auto id = attribute(namedview, "current-layer", kInkscapeNs))
            if (auto it = layer_ids_.find(*id); it != layer_ids_.end()) {
                // The named layer is taken even when it is locked or hidden.
                document_.set_current_layer(*it->second);
                return;
            }
    auto& layers = document_.layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (!(*it)->locked && !(*it)->hidden) {
            document_.set_current_layer(**it);
            return;
        }
    // Needs at least one layer in the document.
    document_.set_current_layer(*layers.back());
}

} // namespace formats::svg
