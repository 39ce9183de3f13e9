#include "formats/svg_reader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "formats/format_error.h"
#include "formats/svg_in/art_builder.h"
#include "formats/svg_in/attribute_values.h"
#include "formats/svg_in/clip_paths.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/host_path_style.h"
#include "formats/svg_in/length.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/outline.h"
#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/path_data.h"
#include "formats/svg_in/shapes.h"
#include "formats/svg_in/style.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/shape_elements.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/swatch_table.h"
#include "formats/svg_in/text_element.h"
#include "formats/svg_in/transform_list.h"
#include "formats/svg_in/viewport.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"
#include "simhost/document/placed_data.h"

namespace formats {

using namespace svg;
using simhost::Art;
using simhost::Document;

std::optional<int16_t> ruler_units_named(std::string_view name)
{
    if (name == "mm") return kHostRulerMillimeters;
    if (name == "cm") return kHostRulerCentimeters;
    if (name == "in") return kHostRulerInches;
    if (name == "pt" || name == "px") return kHostRulerPoints;
    if (name == "pc") return kHostRulerPicas;
    return std::nullopt;
}

namespace {

class Reader {
public:
    Reader(const std::string& source, const SvgReadOptions& options) : source_(source), options_(options) {}

    LabelFile read(std::string_view text)
    {
        XmlTree tree(text, source_);
        xmlNode* root = tree.root();
        if (!is_svg_element(root, "svg"))
            throw ElementError(line_of(root), "not an SVG file: the root element is <" +
                                                  std::string(local_name(root)) + ">");
        LabelFile file;
        file.source = source_;
        file.document = std::make_unique<Document>();
        doc_ = file.document.get();
        art_ = std::make_unique<ArtBuilder>(file);
        swatches_ = std::make_unique<SwatchTable>(*doc_);

        // The ids, style sheets and named colors first: art anywhere refers to them.
        index_ = std::make_unique<FileIndex>(root);
        cascade_ = std::make_unique<StyleCascade>(index_->style_sheet());
        paints_ = std::make_unique<PaintServers>(*index_, *cascade_, *doc_, *swatches_);
        paints_->add_swatches();
        clips_ = std::make_unique<ClipPaths>(*index_, *cascade_, *art_, viewport_);
        read_root(root);
        return file;
    }

private:
    // ---- The root, layers and the walk -----------------------------------------------
    void read_root(xmlNode* root)
    {
        Style style;
        style = cascade_->style_of(root, style);
        const RootViewport root_size = root_viewport(root);
        viewport_ = root_size.user;
        const double width_px = root_size.width_px, height_px = root_size.height_px;
        const double width_pt = px_to_pt(width_px), height_pt = px_to_pt(height_px);
        doc_->page = {0, static_cast<HostReal>(height_pt), static_cast<HostReal>(width_pt), 0};
        // User space to page: the view box into px, px into points, v flipped.
        const Affine to_page{0.75, 0, 0, -0.75, 0, height_pt};
        const Affine ctm = to_page.after(viewport_map(root, width_px, height_px));

        read_ruler_units(root);

        LayerState state;
        for (xmlNode* child = root->children; child; child = child->next) {
            if (!is_svg_element(child)) continue;
            if (is_svg_element(child, "g") && attribute(child, "groupmode", kInkscapeNs).value_or("") == "layer") {
                read_layer(child, style, ctm, state);
            } else {
                read_element(child, style, ctm, *doc_->current_layer().root, 0);
                // Definitions and the like make no art and leave the first
                // layer free for the file's first layer.
                if (doc_->current_layer().root->first_child) state.initial_used = true;
            }
        }
        choose_current_layer();
    }

    void read_ruler_units(xmlNode* root)
    {
        if (options_.ruler_units) {
            doc_->set_ruler_units(*options_.ruler_units);
            return;
        }
        if (index_->namedview()) {
            if (auto units = attribute(index_->namedview(), "document-units", kInkscapeNs))
                if (auto code = ruler_units_named(trim(*units))) {
                    doc_->set_ruler_units(*code);
                    return;
                }
        }
        if (auto width = attribute(root, "width")) {
            std::string_view text = trim(*width);
            std::size_t i = text.size();
            while (i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]))) --i;
            if (auto code = ruler_units_named(text.substr(i))) doc_->set_ruler_units(*code);
        }
    }

    struct LayerState {
        bool initial_used = false;
        bool initial_named = false;
    };

    void read_layer(xmlNode* node, const Style& parent, const Affine& ctm, LayerState& state)
    {
        const Style style = cascade_->style_of(node, parent);
        std::string name = attribute(node, "label", kInkscapeNs).value_or(attribute(node, "id").value_or("Layer"));
        simhost::Layer* layer = nullptr;
        if (!state.initial_used && !state.initial_named) {
            layer = &doc_->current_layer();
            layer->name = std::move(name);
            state.initial_named = true;
        } else {
            layer = &doc_->add_layer(std::move(name));
        }
        state.initial_used = true;
        layer->hidden = style.display_none || !style.visible;
        layer->locked = flag_attribute(node, "insensitive", kSodipodiNs);
        if (auto id = attribute(node, "id")) layer_ids_.emplace(*id, layer);
        doc_->set_current_layer(*layer);
        const Affine inner = own_transform(node, ctm);
        read_children(node, style, inner, *layer->root, 0);
    }

    void choose_current_layer()
    {
        if (index_->namedview())
            if (auto id = attribute(index_->namedview(), "current-layer", kInkscapeNs))
                if (auto it = layer_ids_.find(*id); it != layer_ids_.end()) {
                    doc_->set_current_layer(*it->second);
                    return;
                }
        auto& layers = doc_->layers();
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (!(*it)->locked && !(*it)->hidden) {
                doc_->set_current_layer(**it);
                return;
            }
        doc_->set_current_layer(*layers.back());
    }

    void read_children(xmlNode* node, const Style& style, const Affine& ctm, Art& container, int use_depth)
    {
        for (xmlNode* child = node->children; child; child = child->next)
            if (is_svg_element(child)) read_element(child, style, ctm, container, use_depth);
    }

    void read_element(xmlNode* node, const Style& parent, const Affine& parent_ctm, Art& container, int use_depth)
    {
        const std::string_view name = local_name(node);
        static const std::unordered_set<std::string_view> skipped = {
            "defs", "clipPath", "mask", "symbol", "linearGradient", "radialGradient", "pattern", "marker",
            "style", "title", "desc", "metadata", "filter", "solidColor", "solidcolor", "font", "font-face",
            "script", "cursor", "view", "animate", "set", "animateTransform", "animateMotion", "foreignObject"};
        if (skipped.count(name)) return;

        const Style style = cascade_->style_of(node, parent);
        const Affine ctm = own_transform(node, parent_ctm);

        // An element with a clip path becomes a clipping group: what it
        // draws, then the clip on top.
        const bool clipped = has_clip_path(style);
        Art* target = &container;
        Art* clip_group = nullptr;
        if (clipped) {
            clip_group = &art_->make(kHostGroupArt, container, node);
            clip_group->clipped = true;
            target = clip_group;
        }

        if (name == "g" || name == "a" || name == "switch" || name == "svg") {
            Art& group = clip_group ? *clip_group : art_->make(kHostGroupArt, container, node);
            art_->name(group, node, style);
            Affine inner = ctm;
            if (name == "svg") inner = nested_svg_space(node, style, viewport_, ctm);
            if (name == "switch") {
                for (xmlNode* child = node->children; child; child = child->next)
                    if (is_svg_element(child)) {
                        read_element(child, style, inner, group, use_depth);
                        break;
                    }
            } else {
                read_children(node, style, inner, group, use_depth);
            }
        } else if (name == "use") {
            xmlNode* ref = index_->element_by_ref(href(node).value_or(""));
            if (!ref) return;
            if (use_depth >= kMaxUseDepth) fail(node, "<use> nested too deep, or referring to itself");
            for (xmlNode* up = node; up; up = up->parent)
                if (up == ref) fail(node, "<use> refers to an element that holds it");
            Art& group = clip_group ? *clip_group : art_->make(kHostGroupArt, container, node);
            art_->name(group, node, style);
            const Affine at = ctm.after(Affine::translate(length_attribute(node, "x", style, viewport_.width),
                                                          length_attribute(node, "y", style, viewport_.height)));
            if (is_svg_element(ref, "symbol")) {
                const Style symbol_style = cascade_->style_of(ref, style);
                read_children(ref, symbol_style, at.after(symbol_map(node, ref, style, viewport_)), group, use_depth + 1);
            } else {
                read_element(ref, style, at, group, use_depth + 1);
            }
        } else if (name == "text") {
            if (auto spec = read_text_element(node, style, ctm, [this](const PaintValue& paint, HostColor& color) {
                    return paints_->use(paint, color);
                }, [this](xmlNode* n, const Style& p) { return cascade_->style_of(n, p); })) {
                Art& text = art_->make_text(*spec, *target, node);
                art_->name(text, node, style);
            }
        } else if (name == "image") {
            const double x = length_attribute(node, "x", style, viewport_.width);
            const double y = length_attribute(node, "y", style, viewport_.height);
            const double w = length_attribute(node, "width", style, viewport_.width);
            const double h = length_attribute(node, "height", style, viewport_.height);
            if (w > 0 && h > 0) {
                Art& image = art_->make(kHostPlacedArt, *target, node);
                art_->name(image, node, style);
                auto data = std::make_shared<simhost::PlacedData>();
                data->href = href(node).value_or("");
                const Affine unit = ctm.after(Affine{w, 0, 0, -h, x, y + h});
                data->matrix = {static_cast<HostReal>(unit.a), static_cast<HostReal>(unit.b),
                                static_cast<HostReal>(unit.c), static_cast<HostReal>(unit.d),
                                static_cast<HostReal>(unit.e), static_cast<HostReal>(unit.f)};
                data->width = static_cast<HostReal>(w * ctm.line_scale());
                data->height = static_cast<HostReal>(h * ctm.line_scale());
                image.placed = std::move(data);
            }
        } else {
            std::vector<Outline> outlines;
            if (!shape_outlines(node, style, viewport_, outlines)) {
                // An element this reader does not draw (a foreign one).
                if (clip_group) doc_->dispose(*clip_group);
                return;
            }
            if (Art* art = art_->make_outlines(std::move(outlines), ctm, host_path_style(style, ctm.line_scale(), *paints_), *target, node))
                art_->name(*art, node, style);
        }

        if (clip_group) clips_->add_clip(node, style, ctm, *clip_group, use_depth);
    }

    std::string source_;
    SvgReadOptions options_;
    Document* doc_ = nullptr;
    std::unique_ptr<ArtBuilder> art_;
    std::unique_ptr<ClipPaths> clips_;
    std::unique_ptr<SwatchTable> swatches_;
    std::unique_ptr<FileIndex> index_;
    std::unique_ptr<StyleCascade> cascade_;
    std::unique_ptr<PaintServers> paints_;
    std::unordered_map<std::string, simhost::Layer*> layer_ids_;
    Viewport viewport_;
};

std::string where(const std::string& source, long line)
{
    return line > 0 ? source + ":" + std::to_string(line) + ": " : source + ": ";
}

} // namespace

LabelFile read_svg(std::string_view text, const std::string& source, const SvgReadOptions& options)
{
    Reader reader(source, options);
    try {
        return reader.read(text);
    } catch (const ElementError& error) {
        throw FormatError(where(source, error.line()) + error.what());
    }
}

LabelFile read_svg_file(const std::filesystem::path& file, const SvgReadOptions& options)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatError(file.string() + ": cannot open the file");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw FormatError(file.string() + ": cannot read the file");
    return read_svg(text, file.string(), options);
}

} // namespace formats
