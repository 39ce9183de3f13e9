#include "formats/svg_reader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "formats/format_error.h"
#include "formats/svg_in/attribute_values.h"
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
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/swatch_table.h"
#include "formats/svg_in/text_element.h"
#include "formats/svg_in/transform_list.h"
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
        file_ = &file;
        swatches_ = std::make_unique<SwatchTable>(*doc_);

        // The ids, style sheets and named colors first: art anywhere refers to them.
        index_ = std::make_unique<FileIndex>(root);
        cascade_ = std::make_unique<StyleCascade>(index_->style_sheet());
        paints_ = std::make_unique<PaintServers>(*index_, *cascade_, *doc_, *swatches_);
        paints_->add_swatches();
        read_root(root);
        return file;
    }

private:
    // ---- Building art ------------------------------------------------------------
    Art& make(HostArtType type, Art& container, xmlNode* node)
    {
        if (++art_count_ > kMaxArt) fail(node, "the file makes more than five million objects");
        Art& art = doc_->make(type);
        doc_->place(art, kHostPlaceInsideOnTop, &container);
        return art;
    }

    void name_art(Art& art, xmlNode* node, const Style& style)
    {
        auto id = attribute(node, "id");
        auto label = attribute(node, "label", kInkscapeNs);
        if (id || label) {
            art.name = label ? *label : *id;
            file_->named.push_back({&art, id.value_or(""), label.value_or(""), line_of(node)});
        }
        if (style.display_none || !style.visible) art.attributes |= kHostArtHidden;
        if (flag_attribute(node, "insensitive", kSodipodiNs)) art.attributes |= kHostArtLocked;
    }

    static bool smooth(const Point& in, const Point& p, const Point& out)
    {
        const double ax = p.x - in.x, ay = p.y - in.y, bx = out.x - p.x, by = out.y - p.y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (la < 1e-9 || lb < 1e-9) return false;
        const double cross = (ax * by - ay * bx) / (la * lb);
        const double dot = ax * bx + ay * by;
        return dot > 0 && std::fabs(cross) < 1e-3;
    }

    void fill_path(Art& path, const Outline& outline)
    {
        path.closed = outline.closed;
        path.segments.reserve(outline.anchors.size());
        for (const auto& a : outline.anchors) {
            HostPathSegment s{};
            s.p = {static_cast<HostReal>(a.p.x), static_cast<HostReal>(a.p.y)};
            s.in = {static_cast<HostReal>(a.in.x), static_cast<HostReal>(a.in.y)};
            s.out = {static_cast<HostReal>(a.out.x), static_cast<HostReal>(a.out.y)};
            s.corner = !smooth(a.in, a.p, a.out);
            path.segments.push_back(s);
        }
    }

    // A path, or a compound path of several, from outlines in user space.
    Art* make_outlines(std::vector<Outline> outlines, const Affine& ctm, const HostPathStyle& style, Art& container,
                       xmlNode* node)
    {
        std::erase_if(outlines, [](const Outline& o) { return o.anchors.size() < 2; });
        if (outlines.empty()) return nullptr;
        transform_outlines(outlines, ctm);
        if (outlines.size() == 1) {
            Art& path = make(kHostPathArt, container, node);
            fill_path(path, outlines.front());
            path.style = style;
            return &path;
        }
        Art& compound = make(kHostCompoundPathArt, container, node);
        compound.style = style;
        for (const auto& outline : outlines) {
            Art& path = make(kHostPathArt, compound, node);
            fill_path(path, outline);
            path.style = style;
        }
        return &compound;
    }

    // The outlines of a shape element in its own user space; false for an
    // element that is not a shape.
    bool shape_outlines(xmlNode* node, const Style& style, std::vector<Outline>& outlines)
    {
        const std::string_view name = local_name(node);
        std::string error;
        const double vw = viewport_w_, vh = viewport_h_;
        const double vd = std::sqrt((vw * vw + vh * vh) / 2);
        if (name == "path") {
            if (!parse_path_data(attribute(node, "d").value_or(""), outlines, error)) fail(node, error);
        } else if (name == "rect") {
            const double w = length_attribute(node, "width", style, vw), h = length_attribute(node, "height", style, vh);
            if (w <= 0 || h <= 0) return true;
            const double rx = attribute(node, "rx") ? length_attribute(node, "rx", style, vw) : -1;
            const double ry = attribute(node, "ry") ? length_attribute(node, "ry", style, vh) : -1;
            outlines.push_back(rect_outline(length_attribute(node, "x", style, vw), length_attribute(node, "y", style, vh),
                                            w, h, rx, ry));
        } else if (name == "circle") {
            const double r = length_attribute(node, "r", style, vd);
            if (r <= 0) return true;
            outlines.push_back(ellipse_outline(length_attribute(node, "cx", style, vw),
                                               length_attribute(node, "cy", style, vh), r, r));
        } else if (name == "ellipse") {
            const double rx = length_attribute(node, "rx", style, vw), ry = length_attribute(node, "ry", style, vh);
            if (rx <= 0 || ry <= 0) return true;
            outlines.push_back(ellipse_outline(length_attribute(node, "cx", style, vw),
                                               length_attribute(node, "cy", style, vh), rx, ry));
        } else if (name == "line") {
            outlines.push_back(line_outline(
                {length_attribute(node, "x1", style, vw), length_attribute(node, "y1", style, vh)},
                {length_attribute(node, "x2", style, vw), length_attribute(node, "y2", style, vh)}));
        } else if (name == "polyline" || name == "polygon") {
            Outline outline;
            if (!points_outline(attribute(node, "points").value_or(""), name == "polygon", outline, error))
                fail(node, error);
            outlines.push_back(std::move(outline));
        } else {
            return false;
        }
        return true;
    }

    // ---- The root, layers and the walk -----------------------------------------------
    // The four numbers of a viewBox attribute; nothing when there is none.
    std::optional<std::array<double, 4>> view_box(xmlNode* node)
    {
        auto text = attribute(node, "viewBox");
        if (!text) return std::nullopt;
        NumberScanner in(*text);
        std::array<double, 4> v{};
        in.skip_spaces();
        for (double& x : v) {
            if (!in.number(x)) fail(node, "the viewBox \"" + *text + "\" is not four numbers");
            in.skip_separators();
        }
        if (v[2] <= 0 || v[3] <= 0) fail(node, "the viewBox has no area");
        return v;
    }

    Affine viewport_map(xmlNode* node, double width, double height)
    {
        const auto box = view_box(node);
        if (!box) return {};
        const auto& v = *box;
        std::string par = attribute(node, "preserveAspectRatio").value_or("xMidYMid meet");
        std::istringstream words(par);
        std::string align = "xMidYMid", mode = "meet";
        words >> align;
        if (align == "defer") words >> align;
        words >> mode;
        double sx = width / v[2], sy = height / v[3];
        if (align != "none") {
            const double s = mode == "slice" ? std::max(sx, sy) : std::min(sx, sy);
            sx = sy = s;
        }
        double tx = -v[0] * sx, ty = -v[1] * sy;
        if (align != "none") {
            const double extra_x = width - v[2] * sx, extra_y = height - v[3] * sy;
            if (align.find("xMid") != std::string::npos) tx += extra_x / 2;
            if (align.find("xMax") != std::string::npos) tx += extra_x;
            if (align.find("YMid") != std::string::npos) ty += extra_y / 2;
            if (align.find("YMax") != std::string::npos) ty += extra_y;
        }
        return {sx, 0, 0, sy, tx, ty};
    }

    void read_root(xmlNode* root)
    {
        Style style;
        style = cascade_->style_of(root, style);
        // The root's size in px; a missing size takes the view box's.
        double vb_w = 0, vb_h = 0;
        if (const auto box = view_box(root)) {
            vb_w = (*box)[2];
            vb_h = (*box)[3];
        }
        auto size = [&](const char* name, double from_view_box) {
            auto text = attribute(root, name);
            if (!text || trim(*text).empty()) return from_view_box > 0 ? from_view_box : (name[0] == 'w' ? 300.0 : 150.0);
            auto length = parse_length(*text);
            if (!length) fail(root, std::string("the ") + name + " \"" + *text + "\" is not a length");
            if (length->unit == Unit::Percent) return from_view_box > 0 ? from_view_box * length->value / 100 : 0.0;
            return to_px(*length, 16);
        };
        const double width_px = size("width", vb_w), height_px = size("height", vb_h);
        if (!(width_px > 0) || !(height_px > 0) || !std::isfinite(width_px) || !std::isfinite(height_px))
            fail(root, "the drawing has no size");
        viewport_w_ = vb_w > 0 ? vb_w : width_px;
        viewport_h_ = vb_h > 0 ? vb_h : height_px;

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

    // A clip-path reference of an element, as the geometry that clips it.
    Art* make_clip(xmlNode* node, const Style& style, const Affine& ctm, Art& container, int use_depth)
    {
        if (style.clip_path.empty() || style.clip_path == "none") return nullptr;
        auto paint = parse_paint(style.clip_path);
        if (!paint || paint->kind != PaintValue::Kind::Url) fail(node, "the clip-path \"" + style.clip_path + "\" cannot be read");
        xmlNode* clip = index_->element_by_ref(paint->id);
        if (!clip || !is_svg_element(clip, "clipPath")) return nullptr; // SVG draws the element unclipped
        if (attribute(clip, "clipPathUnits").value_or("") == "objectBoundingBox")
            fail(clip, "clip paths in objectBoundingBox units are not supported");
        const Affine clip_ctm = own_transform(clip, ctm);
        std::vector<Outline> all;
        bool even_odd = false;
        collect_clip_outlines(clip, style, clip_ctm, all, even_odd, use_depth);
        HostPathStyle clip_style = simhost::blank_path_style();
        clip_style.clip = true;
        clip_style.even_odd = even_odd;
        Art* member = make_outlines(std::move(all), {}, clip_style, container, clip);
        if (!member) {
            // A clip with no area hides everything it clips: an empty closed path.
            Art& path = make(kHostPathArt, container, clip);
            path.style = clip_style;
            path.closed = true;
            HostPathSegment s{};
            s.p = s.in = s.out = {static_cast<HostReal>(ctm.e), static_cast<HostReal>(ctm.f)};
            s.corner = true;
            path.segments = {s, s};
            member = &path;
        }
        return member;
    }

    void collect_clip_outlines(xmlNode* clip, const Style& parent, const Affine& ctm, std::vector<Outline>& all,
                               bool& even_odd, int use_depth)
    {
        for (xmlNode* child = clip->children; child; child = child->next) {
            if (!is_svg_element(child)) continue;
            const Style style = cascade_->style_of(child, parent);
            if (style.display_none) continue;
            Affine m = own_transform(child, ctm);
            xmlNode* shape = child;
            if (is_svg_element(child, "use")) {
                if (use_depth >= kMaxUseDepth) fail(child, "<use> nested too deep");
                shape = index_->element_by_ref(href(child).value_or(""));
                if (!shape) continue;
                m = m.after(Affine::translate(length_attribute(child, "x", style), length_attribute(child, "y", style)));
                m = own_transform(shape, m);
            }
            std::vector<Outline> outlines;
            const Style shape_style = shape == child ? style : cascade_->style_of(shape, style);
            if (!shape_outlines(shape, shape_style, outlines)) continue;
            transform_outlines(outlines, m);
            even_odd = even_odd || shape_style.clip_even_odd;
            for (auto& o : outlines) all.push_back(std::move(o));
        }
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
        const bool clipped = !style.clip_path.empty() && style.clip_path != "none";
        Art* target = &container;
        Art* clip_group = nullptr;
        if (clipped) {
            clip_group = &make(kHostGroupArt, container, node);
            clip_group->clipped = true;
            target = clip_group;
        }

        if (name == "g" || name == "a" || name == "switch" || name == "svg") {
            Art& group = clip_group ? *clip_group : make(kHostGroupArt, container, node);
            name_art(group, node, style);
            Affine inner = ctm;
            if (name == "svg") {
                const double x = length_attribute(node, "x", style, viewport_w_);
                const double y = length_attribute(node, "y", style, viewport_h_);
                const double w = length_attribute(node, "width", style, viewport_w_, viewport_w_);
                const double h = length_attribute(node, "height", style, viewport_h_, viewport_h_);
                inner = ctm.after(Affine::translate(x, y)).after(viewport_map(node, w, h));
            }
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
            Art& group = clip_group ? *clip_group : make(kHostGroupArt, container, node);
            name_art(group, node, style);
            const Affine at = ctm.after(Affine::translate(length_attribute(node, "x", style, viewport_w_),
                                                          length_attribute(node, "y", style, viewport_h_)));
            if (is_svg_element(ref, "symbol")) {
                const Style symbol_style = cascade_->style_of(ref, style);
                const double w = length_attribute(node, "width", style, viewport_w_, viewport_w_);
                const double h = length_attribute(node, "height", style, viewport_h_, viewport_h_);
                read_children(ref, symbol_style, at.after(viewport_map(ref, w, h)), group, use_depth + 1);
            } else {
                read_element(ref, style, at, group, use_depth + 1);
            }
        } else if (name == "text") {
            if (auto spec = read_text_element(node, style, ctm, [this](const PaintValue& paint, HostColor& color) {
                    return paints_->use(paint, color);
                }, [this](xmlNode* n, const Style& p) { return cascade_->style_of(n, p); })) {
                if (++art_count_ > kMaxArt) fail(node, "the file makes more than five million objects");
                Art& text = make_text_art(*doc_, *spec, *target);
                name_art(text, node, style);
            }
        } else if (name == "image") {
            const double x = length_attribute(node, "x", style, viewport_w_);
            const double y = length_attribute(node, "y", style, viewport_h_);
            const double w = length_attribute(node, "width", style, viewport_w_);
            const double h = length_attribute(node, "height", style, viewport_h_);
            if (w > 0 && h > 0) {
                Art& image = make(kHostPlacedArt, *target, node);
                name_art(image, node, style);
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
            if (!shape_outlines(node, style, outlines)) {
                // An element this reader does not draw (a foreign one).
                if (clip_group) doc_->dispose(*clip_group);
                return;
            }
            if (Art* art = make_outlines(std::move(outlines), ctm, host_path_style(style, ctm.line_scale(), *paints_), *target, node))
                name_art(*art, node, style);
        }

        if (clip_group) make_clip(node, style, ctm, *clip_group, use_depth);
    }

    std::string source_;
    SvgReadOptions options_;
    Document* doc_ = nullptr;
    LabelFile* file_ = nullptr;
    std::unique_ptr<SwatchTable> swatches_;
    std::unique_ptr<FileIndex> index_;
    std::unique_ptr<StyleCascade> cascade_;
    std::unique_ptr<PaintServers> paints_;
    std::unordered_map<std::string, simhost::Layer*> layer_ids_;
    double viewport_w_ = 0, viewport_h_ = 0;
    std::size_t art_count_ = 0;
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
