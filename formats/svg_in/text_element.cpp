#include "formats/svg_in/text_element.h"

#include <cstring>

#include "formats/svg_in/length.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"
#include "simhost/document/text_data.h"
#include "simhost/fonts/system/font_lookup.h"

namespace formats::svg {

namespace {

double first_number(xmlNode* node, const char* name, const Style& style)
{
    auto text = attribute(node, name);
    if (!text) return 0;
    NumberScanner in(*text);
    in.skip_spaces();
    std::string word;
    while (!in.at_end() && !is_svg_space(in.peek()) && in.peek() != ',') {
        word += in.peek();
        in.advance();
    }
    auto length = parse_length(word);
    return length ? to_px(*length, style.font_size) : 0;
}

simhost::FontRequest font_request(const Style& style)
{
    return {style.font_family, style.font_weight, style.font_style, style.font_stretch};
}

// Says which font stands in when none of the families a text names is
// installed.
void check_font(xmlNode* node, const simhost::FontRequest& request)
{
    simhost::fonts::FontMatch found;
    try {
        found = simhost::fonts::find_font(request);
    } catch (const std::exception& error) {
        warn(node, error.what());
        return;
    }
    if (found.substituted)
        warn(node, "the font family \"" + request.families + "\" is not installed; the text is set in \"" +
                       found.family + "\" (" + found.file + ")");
}

struct Collector {
    const PaintResolver& resolve;
    const StyleOf& style_of;
    double line_scale;
    std::vector<TextRunSpec> runs;
    bool space_pending = false;
    bool any = false;

    // Characters as SVG's default white-space handling shows them: line
    // ends dropped, tabs made spaces, runs of spaces made one.
    void add(xmlNode* node, const std::string& raw, const Style& style)
    {
        std::string text;
        for (char c : raw) {
            if (c == '\n' || c == '\r') continue;
            if (c == '\t' || c == ' ') {
                if (any) space_pending = true;
                continue;
            }
            if (space_pending) text += ' ';
            space_pending = false;
            text += c;
            any = true;
        }
        if (text.empty()) return;
        TextRunSpec run;
        run.characters = std::move(text);
        run.size = style.font_size * line_scale;
        run.style = simhost::blank_path_style();
        run.style.fill_paint = resolve(style.fill, run.style.fill.color);
        run.style.stroke_paint = style.stroke_width > 0 && resolve(style.stroke, run.style.stroke.color);
        run.style.stroke.width = static_cast<HostReal>(style.stroke_width * line_scale);
        run.font = font_request(style);
        if (runs.empty() || runs.back().font != run.font) check_font(node, run.font);
        if (!runs.empty() && runs.back().size == run.size && runs.back().font == run.font &&
            std::memcmp(&runs.back().style, &run.style, sizeof run.style) == 0) {
            runs.back().characters += run.characters;
        } else {
            runs.push_back(std::move(run));
        }
    }

    void walk(xmlNode* node, const Style& style)
    {
        for (xmlNode* child = node->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                add(node, reinterpret_cast<const char*>(child->content ? child->content : BAD_CAST ""), style);
            } else if (is_svg_element(child, "tspan") || is_svg_element(child, "a")) {
                const Style inner = style_of(child, style);
                if (inner.display_none) continue;
                walk(child, inner);
                // The next line of multi-line text follows after a space.
                if (attribute(child, "role", kSodipodiNs).value_or("") == "line") space_pending = any;
            }
        }
    }
};

} // namespace

std::optional<TextSpec> read_text_element(xmlNode* node, const Style& style, const Affine& ctm,
                                          const PaintResolver& resolve, const StyleOf& style_of)
{
    const double scale = ctm.line_scale();
    if (!(scale > 0)) return std::nullopt;
    Collector collector{resolve, style_of, scale, {}, false, false};
    collector.walk(node, style);
    if (collector.runs.empty()) return std::nullopt;

    double x = first_number(node, "x", style), y = first_number(node, "y", style);
    // Inkscape puts the position on the first line's tspan.
    for (xmlNode* child = node->children; child; child = child->next)
        if (is_svg_element(child, "tspan")) {
            if (attribute(child, "x")) x = first_number(child, "x", style);
            if (attribute(child, "y")) y = first_number(child, "y", style);
            break;
        }
    // Text space has v upward, user space y downward.
    const Affine m = ctm.after(Affine{1, 0, 0, -1, x, y});
    TextSpec spec;
    spec.runs = std::move(collector.runs);
    spec.matrix = {static_cast<HostReal>(m.a / scale), static_cast<HostReal>(m.b / scale),
                   static_cast<HostReal>(m.c / scale), static_cast<HostReal>(m.d / scale),
                   static_cast<HostReal>(m.e), static_cast<HostReal>(m.f)};
    spec.anchor = style.text_anchor;
    return spec;
}

simhost::Art& make_text_art(simhost::Document& document, const TextSpec& spec, simhost::Art& container)
{
    simhost::Art& art = document.make(kHostTextArt);
    document.place(art, kHostPlaceInsideOnTop, &container);
    simhost::make_text(document, art);
    simhost::TextData& text = *art.text;
    // The new text's one run takes the first run's content; the others are
    // made like it so each has its own handle.
    const simhost::TextRunData blank = text.runs.front();
    text.runs.clear();
    for (const auto& run : spec.runs) {
        simhost::TextRunData data = blank;
        if (!text.runs.empty()) {
            data.art = &document.make(kHostTextArt);
            data.art->text = art.text;
        }
        data.characters = run.characters;
        data.font_size = static_cast<HostReal>(run.size);
        data.paint = run.style;
        data.font = run.font;
        text.runs.push_back(std::move(data));
    }
    // The line starts where the anchor puts it: the point is at its start,
    // middle or end.
    HostMatrix m = spec.matrix;
    if (spec.anchor != 0) {
        const HostRect box = simhost::line_box(text);
        const double shift = (box.right - box.left) * (spec.anchor == 1 ? 0.5 : 1.0);
        m.tx -= static_cast<HostReal>(m.a * shift);
        m.ty -= static_cast<HostReal>(m.b * shift);
    }
    text.placement = m;
    return art;
}

} // namespace formats::svg
