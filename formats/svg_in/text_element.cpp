#include "formats/svg_in/text_element.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "formats/svg_in/length.h"
#include "formats/svg_in/path_walk.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/white_space.h"
#include "formats/svg_in/xml_tree.h"
#include "simhost/document/text_data.h"
#include "simhost/document/run_metrics.h"
#include "simhost/document/text_layout.h"
#include "simhost/fonts/system/font_face.h"
#include "simhost/fonts/system/font_lookup.h"
#include "simhost/fonts/system/run_shaping.h"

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
    // Percentages of the nearest viewport: x across, y down.
    const double percent_of = name[0] == 'x' ? style.basis.viewport_width : style.basis.viewport_height;
    return length ? to_px(*length, style.font_size, percent_of, style.basis) : 0;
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
    try {
        if (!simhost::fonts::load_face(found.file, found.index, found.family).embeddable())
            warn(node, "the font " + found.file + " does not allow embedding (its fsType); the PDF draws its text "
                       "as outlines");
    } catch (const std::exception& error) {
        warn(node, error.what());
    }
}

// One element's x, y, dx, dy and rotate lists, from the character it
// starts at.
struct PositionLists {
    std::size_t start = 0;
    std::vector<double> x, y, dx, dy, rotate;
};

std::vector<double> length_list(xmlNode* node, const char* name, const Style& style)
{
    std::vector<double> values;
    const auto text = attribute(node, name);
    if (!text) return values;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        if (auto length = parse_length(word)) values.push_back(to_px(*length, style.font_size));
        word.clear();
    };
    for (char c : *text) {
        if (is_svg_space(c) || c == ',') flush();
        else word += c;
    }
    flush();
    return values;
}

PositionLists position_lists(xmlNode* node, const Style& style, std::size_t start)
{
    return {start, length_list(node, "x", style), length_list(node, "y", style), length_list(node, "dx", style),
            length_list(node, "dy", style), length_list(node, "rotate", style)};
}

bool is_joining_mark(char32_t c)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return c == 0x200D || c == 0x094D; // zero-width joiner, Devanagari virama
    }
}

// Letters of the scripts that join them into words.
bool joins_letters(char32_t c)
{
    switch (hb_unicode_script(hb_unicode_funcs_get_default(), c)) {
    case HB_SCRIPT_ARABIC:
    case HB_SCRIPT_SYRIAC:
    case HB_SCRIPT_NKO:
    case HB_SCRIPT_MONGOLIAN:
        return c != ' ';
    default:
        return false;
    }
}

bool reads_right_to_left(char32_t c)
{
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

// The characters a textPath holds, and its path.
struct PathSpan {
    xmlNode* node;
    std::size_t first, end; // character indexes
    std::vector<Outline> outlines;
    Length start_offset;
    bool reversed;
    int anchor;
};

// Where each character went: its run and its offset there.
struct CharacterSlot {
    std::size_t run;
    std::uint32_t offset, length;
    double letter_spacing, word_spacing; // px
};

// How far the text's baseline moves so that the chosen line of the font
// stands on it, from the face's ascent and descent: the middle halfway,
// the hanging and mathematical lines at 0.8 and 0.5 of the ascent (where
// the common fonts draw them), the top and bottom at the ascent and descent.
double baseline_offset(Style::Baseline baseline, const TextRunSpec& run)
{
    if (baseline == Style::Baseline::alphabetic) return 0;
    simhost::RunMetrics metrics;
    try {
        metrics = simhost::measure_run(run.font, "", run.size);
    } catch (const std::exception&) {
        return 0; // check_font has said why
    }
    switch (baseline) {
    case Style::Baseline::middle: return -(metrics.ascent + metrics.descent) / 2;
    case Style::Baseline::hanging: return -0.8 * metrics.ascent;
    case Style::Baseline::mathematical: return -0.5 * metrics.ascent;
    case Style::Baseline::top: return -metrics.ascent;
    case Style::Baseline::bottom: return -metrics.descent;
    default: return 0;
    }
}

struct Collector {
    const PaintResolver& resolve;
    const StyleOf& style_of;
    double line_scale;
    const PathOf* path_of = nullptr;
    std::vector<PathSpan> paths;
    std::vector<CharacterSlot> slots;
    double origin_x = 0, origin_y = 0; // user units: text space's origin
    std::vector<TextRunSpec> runs;
    std::vector<PositionLists> lists; // the elements around the character, innermost last
    const xmlNode* run_element = nullptr; // the element the last run comes from
    std::size_t index = 0;                // characters so far
    bool space_pending = false;
    bool any = false;

    // The character's placement from the innermost list that has a value
    // for it (rotate: its last value goes on).  False when none does.
    bool placement_of(simhost::CharacterPlacement& out) const
    {
        bool placed = false;
        auto pick = [&](std::vector<double> PositionLists::*list, double& value) {
            for (auto l = lists.rbegin(); l != lists.rend(); ++l) {
                const std::vector<double>& values = (*l).*list;
                if (index - l->start < values.size()) {
                    value = values[index - l->start];
                    return true;
                }
            }
            return false;
        };
        double x = 0, y = 0, dx = 0, dy = 0;
        if (pick(&PositionLists::x, x)) {
            out.has_x = placed = true;
            out.x = (x - origin_x) * line_scale;
        }
        if (pick(&PositionLists::y, y)) {
            out.has_y = placed = true;
            out.y = -(y - origin_y) * line_scale;
        }
        if (pick(&PositionLists::dx, dx)) {
            out.dx = dx * line_scale;
            placed = placed || dx != 0;
        }
        if (pick(&PositionLists::dy, dy)) {
            out.dy = -dy * line_scale;
            placed = placed || dy != 0;
        }
        for (auto l = lists.rbegin(); l != lists.rend(); ++l) {
            if (l->rotate.empty()) continue;
            // Clockwise in SVG's y-down space is clockwise on the page.
            out.rotate = -l->rotate[std::min(index - l->start, l->rotate.size() - 1)];
            placed = placed || out.rotate != 0;
            break;
        }
        return placed;
    }

    TextRunSpec& run_for(xmlNode* node, const Style& style)
    {
        TextRunSpec run;
        run.size = style.font_size * line_scale;
        run.style = simhost::blank_path_style();
        run.style.fill_paint = resolve(style.used_fill(), run.style.fill.color);
        run.style.stroke_paint = style.stroke_width > 0 && resolve(style.used_stroke(), run.style.stroke.color);
        run.style.stroke.width = static_cast<HostReal>(style.stroke_width * line_scale);
        run.style.fill.overprint = style.overprint_fill;
        run.style.stroke.overprint = style.overprint_stroke;
        run.font = font_request(style);
        run.letter_spacing = style.letter_spacing * line_scale;
        run.word_spacing = style.word_spacing * line_scale;
        run.baseline_shift = style.baseline_shift * line_scale + baseline_offset(style.dominant_baseline, run);
        // Text of one element goes on in its run; each tspan starts its own.
        if (!runs.empty() && run_element == node && runs.back().size == run.size && runs.back().font == run.font &&
            std::memcmp(&runs.back().style, &run.style, sizeof run.style) == 0)
            return runs.back();
        if (runs.empty() || runs.back().font != run.font) check_font(node, run.font);
        run_element = node;
        runs.push_back(std::move(run));
        return runs.back();
    }

    void put(xmlNode* node, const Style& style, const std::string& character)
    {
        TextRunSpec& run = run_for(node, style);
        simhost::CharacterPlacement placement;
        if (placement_of(placement)) {
            placement.offset = static_cast<std::uint32_t>(run.characters.size());
            // A chunk is set by the anchor of the element its first character is in.
            if (placement.has_x) placement.anchor = style.text_anchor;
            run.placements.push_back(placement);
        }
        slots.push_back({runs.size() - 1, static_cast<std::uint32_t>(run.characters.size()),
                         static_cast<std::uint32_t>(character.size()), style.letter_spacing, style.word_spacing});
        run.characters += character;
        ++index;
        any = true;
    }

    // Characters as SVG shows them: by default line ends dropped, tabs made
    // spaces, runs of spaces made one and none at the ends; with
    // xml:space="preserve" every one kept, line ends and tabs as spaces.
    void add(xmlNode* node, const std::string& raw, const Style& style, bool preserve)
    {
        const auto offsets = simhost::character_offsets(raw);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const std::size_t end = i + 1 < offsets.size() ? offsets[i + 1] : raw.size();
            const std::string character = raw.substr(offsets[i], end - offsets[i]);
            const char c = character[0];
            if (preserve) {
                put(node, style, c == '\n' || c == '\r' || c == '\t' ? std::string(" ") : character);
                continue;
            }
            if (c == '\n' || c == '\r') continue;
            if (c == '\t' || c == ' ') {
                if (any) space_pending = true;
                continue;
            }
            if (space_pending) put(node, style, " ");
            space_pending = false;
            put(node, style, character);
        }
    }

    void walk(xmlNode* node, const Style& style, bool preserve)
    {
        lists.push_back(position_lists(node, style, index));
        for (xmlNode* child = node->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                add(node, reinterpret_cast<const char*>(child->content ? child->content : BAD_CAST ""), style,
                    preserve);
            } else if (is_svg_element(child, "tspan") || is_svg_element(child, "a")) {
                const Style inner = style_of(child, style);
                if (inner.display_none) continue;
                const auto space = attribute(child, "space", reinterpret_cast<const char*>(XML_XML_NAMESPACE));
                const bool line = attribute(child, "role", kSodipodiNs).value_or("") == "line";
                // A line that places itself needs no space to part it from the last.
                if (line && (attribute(child, "x") || attribute(child, "y"))) space_pending = false;
                walk(child, inner, space ? *space == "preserve" : preserve);
                // The next line of multi-line text follows after a space.
                if (line) space_pending = any;
            } else if (is_svg_element(child, "textPath") && paths.empty()) {
                const Style inner = style_of(child, style);
                if (inner.display_none) continue;
                PathSpan span{child, index, index, path_of && *path_of ? (*path_of)(child) : std::vector<Outline>{},
                              parse_length(attribute(child, "startOffset").value_or("0")).value_or(Length{}),
                              attribute(child, "side").value_or("") == "right", inner.text_anchor};
                if (span.outlines.empty()) warn(child, "names no path or shape to set its text on; it is set on the line");
                if (attribute(child, "method").value_or("align") == "stretch")
                    warn(child, "asks for method=\"stretch\": its glyphs are placed along the path, not bent");
                walk(child, inner, preserve);
                span.end = index;
                if (!span.outlines.empty()) paths.push_back(std::move(span));
            } else if (is_svg_element(child, "textPath")) {
                warn(child, "is a second textPath in its text; its characters are set on the line after the first");
                walk(child, style_of(child, style), preserve);
            }
        }
        lists.pop_back();
    }

    bool is_space_cluster(const std::pair<std::size_t, std::size_t>& cluster) const
    {
        const CharacterSlot& slot = slots[cluster.first];
        return cluster.second == cluster.first + 1 && runs[slot.run].characters[slot.offset] == ' ';
    }

    // Sets the characters of each textPath along its path: each at the
    // point its middle reaches, turned with the path there.
    void set_on_paths()
    {
        for (const PathSpan& span : paths) {
            const PathWalk walk(span.outlines, span.reversed);
            const double length = walk.length();
            double s = span.start_offset.unit == Unit::Percent ? length * span.start_offset.value / 100
                                                                : to_px(span.start_offset, 16);
            // Characters go on the path a cluster at a time: a base and the
            // marks that sit on it (combining accents, Indic vowel signs), a
            // conjunct, a word of a script whose letters join (Arabic), are
            // shaped and turned together.
            std::vector<std::pair<std::size_t, std::size_t>> clusters; // character indexes [first, end)
            std::vector<bool> right_to_left;
            char32_t previous = 0;
            for (std::size_t i = span.first; i < span.end; ++i) {
                const CharacterSlot& slot = slots[i];
                const std::string& characters = runs[slot.run].characters;
                const auto code = simhost::fonts::decode_utf8(characters.substr(slot.offset, slot.length)).front().code;
                // A virama or joiner binds the next letter too (a conjunct).
                const bool joins = (is_joining_mark(code) || previous == 0x094D || previous == 0x200D ||
                                    (joins_letters(code) && joins_letters(previous))) &&
                                   !clusters.empty() && slots[clusters.back().first].run == slot.run;
                previous = code;
                if (joins) {
                    clusters.back().second = i + 1;
                } else {
                    clusters.emplace_back(i, i + 1);
                    right_to_left.push_back(reads_right_to_left(code));
                }
            }
            // Right-to-left words stand in their visual order along the
            // path: each stretch of them (with the spaces between) reversed.
            for (std::size_t c = 0; c < clusters.size();) {
                if (!right_to_left[c]) {
                    ++c;
                    continue;
                }
                std::size_t end = c, last_rtl = c;
                while (end < clusters.size() && (right_to_left[end] || is_space_cluster(clusters[end]))) {
                    if (right_to_left[end]) last_rtl = end;
                    ++end;
                }
                std::reverse(clusters.begin() + static_cast<std::ptrdiff_t>(c),
                             clusters.begin() + static_cast<std::ptrdiff_t>(last_rtl + 1));
                c = last_rtl + 1;
            }
            std::vector<double> advances;
            double total = 0;
            for (const auto& [first, end] : clusters) {
                const CharacterSlot& slot = slots[first];
                const TextRunSpec& run = runs[slot.run];
                const std::uint32_t bytes = slots[end - 1].offset + slots[end - 1].length - slot.offset;
                const std::string text = run.characters.substr(slot.offset, bytes);
                double advance = simhost::measure_run(run.font, text, run.size).advance / line_scale;
                advance += slot.letter_spacing + (text == " " ? slot.word_spacing : 0);
                advances.push_back(advance);
                total += advance;
            }
            if (span.anchor != 0) s -= total * (span.anchor == 1 ? 0.5 : 1.0);
            bool lost = false;
            for (std::size_t c = 0; c < clusters.size(); ++c) {
                const double advance = advances[c];
                Point middle;
                double angle = 0;
                simhost::CharacterPlacement placement;
                const CharacterSlot& slot = slots[clusters[c].first];
                placement.offset = slot.offset;
                placement.on_path = true;
                placement.has_x = placement.has_y = true;
                if (walk.at(s + advance / 2, middle, angle)) {
                    const Point origin{middle.x - std::cos(angle) * advance / 2, middle.y - std::sin(angle) * advance / 2};
                    placement.x = (origin.x - origin_x) * line_scale;
                    placement.y = -(origin.y - origin_y) * line_scale;
                    placement.rotate = -angle * 180 / std::numbers::pi;
                } else {
                    // Off the path, where SVG draws nothing: kept in the
                    // text, hidden, and warned about.
                    lost = true;
                    placement.hidden = true;
                    placement.x = (s - origin_x) * line_scale;
                    placement.y = 0;
                }
                auto& placements = runs[slot.run].placements;
                const std::uint32_t end_offset = slots[clusters[c].second - 1].offset + slots[clusters[c].second - 1].length;
                std::erase_if(placements, [&](const auto& p) { return p.offset >= slot.offset && p.offset < end_offset; });
                placements.push_back(placement);
                s += advance;
            }
            if (lost) warn(span.node, "has characters past the ends of its path, which SVG does not draw: they are not printed");
            for (auto& run : runs)
                std::sort(run.placements.begin(), run.placements.end(),
                          [](const auto& a, const auto& b) { return a.offset < b.offset; });
        }
    }
};

} // namespace

std::optional<TextSpec> read_text_element(xmlNode* node, const Style& style, const Affine& ctm,
                                          const PaintResolver& resolve, const StyleOf& style_of,
                                          const PathOf& path_of)
{
    const double scale = ctm.line_scale();
    if (!(scale > 0)) return std::nullopt;
    double x = first_number(node, "x", style), y = first_number(node, "y", style);
    // Inkscape puts the position on the first line's tspan.
    for (xmlNode* child = node->children; child; child = child->next)
        if (is_svg_element(child, "tspan")) {
            if (attribute(child, "x")) x = first_number(child, "x", style);
            if (attribute(child, "y")) y = first_number(child, "y", style);
            break;
        }
    Collector collector{resolve, style_of, scale};
    collector.origin_x = x;
    collector.origin_y = y;
    collector.path_of = &path_of;
    const auto space = attribute(node, "space", reinterpret_cast<const char*>(XML_XML_NAMESPACE));
    collector.walk(node, style, space && *space == "preserve");
    if (collector.runs.empty()) return std::nullopt;
    collector.set_on_paths();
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
    simhost::TextData& text = *art.text();
    // The new text's one run takes the first run's content; the others are
    // made like it so each has its own handle.
    const simhost::TextRunData blank = text.runs.front();
    text.runs.clear();
    for (const auto& run : spec.runs) {
        simhost::TextRunData data = blank;
        if (!text.runs.empty()) {
            data.art = &document.make(kHostTextArt);
            data.art->set_text(art.text());
        }
        data.characters = run.characters;
        data.font_size = static_cast<HostReal>(run.size);
        data.paint = run.style;
        data.font = run.font;
        data.placements = run.placements;
        data.letter_spacing = run.letter_spacing;
        data.word_spacing = run.word_spacing;
        data.baseline_shift = run.baseline_shift;
        text.runs.push_back(std::move(data));
    }
    // Each chunk of the line stands where the anchor puts it: its point at
    // its start, middle or end.
    text.placement = spec.matrix;
    text.anchor = spec.anchor;
    return art;
}

} // namespace formats::svg
