/*
 * Writes a document as SVG in one forward pass over a stream. The size checks come first, so a
 * plate that is too large is refused before the writer exists. The writer then opens the root,
 * writes the spot swatches and lets the plate walk call it back for layers, masks, groups, paths,
 * text, images and copies. Because output only moves forward, a clip, mask or gradient is written
 * just before the element that refers to it by id. The ids pass through shared state: the swatch
 * map is filled before the walk and read by the paints, and mask ids wait on a stack for their
 * groups. Page coordinates have v upward and are flipped either point by point or through a
 * matrix.
 */
#include "formats/svg_writer.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "formats/json_writer.h"
#include "formats/out/data_url.h"
#include "formats/out/ink.h"
#include "formats/out/plate_frame.h"
#include "formats/out/plate_walk.h"
#include "formats/out/text_access.h"
#include "formats/out/text_glyphs.h"
#include "formats/out/write_file.h"
#include "formats/out/xml_stream.h"
#include "formats/pdf/pdf_syntax.h"
#include "formats/pdf/plate_reach.h"
#include "formats/format_error.h"
#include "formats/svg_in/affine.h"
#include "formats/svg_in/document_range.h"
#include "formats/svg_in/xml_tree.h"

namespace formats {

using simhost::Art;
using simhost::Document;

namespace {

// Holds the state of one plate's output. Ids and counters are not reset, so each plate gets a
// writer of its own. Each begin method leaves elements open for what the walk reports next, and
// its end method has to close just as many.
class SvgPlateWriter : public PlateVisitor {
public:
    // The document is kept by reference and must outlive the writer; the options are copied.
    SvgPlateWriter(Document& document, std::ostream& out, const SvgOptions& options)
        : doc_(document), xml_(out), options_(options)
    {
    }

    void write(const HostRect& frame)
    {
        // Stored before anything is drawn, since the coordinate conversions read it. The height is
        // top minus bottom because v grows upward: top 250 and bottom 50 give 200.
        frame_ = frame;
        const double width = frame_.right - frame_.left, height = frame_.top - frame_.bottom;
        xml_.declaration();
        start("svg");
        // The prefixes used on later elements have to be declared on an element around them, so
        // they all stand on the root.
        attr("xmlns", svg::kSvgNs);
        attr("xmlns:inkscape", svg::kInkscapeNs);
        attr("xmlns:sodipodi", svg::kSodipodiNs);
        attr("xmlns:tessarion", svg::kTessarionNs);
        attr("xmlns:xlink", svg::kXlinkNs);
        // The size in points and the viewBox carry the same numbers, so one user unit is one point
        // and page lengths need no scaling.
        attr("width", pdf::number(width) + "pt");
        attr("height", pdf::number(height) + "pt");
        attr("viewBox", "0 0 " + pdf::number(width) + " " + pdf::number(height));
        // The label's ruler units stay the plate's: Inkscape shows it in
        // them, and the reader reads them back.
        start("sodipodi:namedview");
        attr("inkscape:document-units", ruler_units_name(doc_.ruler_units()));
        end();
        // Must come before the walk: paints look up their spot's id in the map filled here, and
        // would find none if it were filled later.
        write_swatches();
        // The callbacks run between the root's start and its end. They have to leave the element
        // depth as they found it, or the end below would close something other than the root.
        walk_plate(doc_, *this, PlateScope::everything, nullptr,
                   options_.share_copies ? PlateCopiesShown::shared : PlateCopiesShown::expanded);
        end();
        xml_.finish();
    }

    void begin_layer(const simhost::Layer& layer) override
    {
        start("g");
        attr("inkscape:groupmode", "layer");
        attr("inkscape:label", layer.name);
        if (layer.locked) attr("sodipodi:insensitive", "true");
        if (layer.hidden) attr("style", "display:none");
    }

    void end_layer(const simhost::Layer&) override { end(); }

    // A mask becomes a mask element just before the group it masks, over
    // the whole frame.
    void begin_mask(const PlateMask& mask) override
    {
        // The id stays on the stack until begin_group takes it. A masked group within the mask's
        // own art pushes and pops its id above this one, which leaves this one on top again for
        // its own group.
        mask_ids_.push_back("mask" + std::to_string(++mask_count_));
        start("mask");
        attr("id", mask_ids_.back());
        // In user space the percentages below are of the whole viewport; SVG's default units would
        // size the region by the masked object's bounding box instead.
        attr("maskUnits", "userSpaceOnUse");
        attr("x", "0");
        attr("y", "0");
        attr("width", "100%");
        attr("height", "100%");
        // Luminance is SVG's default mask type, so only an alpha mask is marked.
        if (!mask.luminance) attr("style", "mask-type:alpha");
    }

    void end_mask(const PlateMask&) override { end(); }

    // A clipping group's clip becomes a clipPath just before the group.
    void begin_group(const PlateGroup& group) override
    {
        std::string clip_id;
        if (group.clip) {
            clip_id = "clip" + std::to_string(++clip_count_);
            // Written in full before the group starts, so that it is the group's sibling and not
            // its child. Inside a clipPath the winding is chosen by clip-rule, not fill-rule.
            start("clipPath");
            attr("id", clip_id);
            start("path");
            attr("d", path_data(group.clip->outline));
            if (group.clip->even_odd) attr("clip-rule", "evenodd");
            end();
            end();
        }
        start("g");
        common_attributes(group.art);
        if (group.clip) attr("clip-path", "url(#" + clip_id + ")");
        if (group.masked) {
            // Relies on begin_mask having pushed an id for this group. Popping it keeps the stack
            // in step for the masked groups around this one.
            attr("mask", "url(#" + mask_ids_.back() + ")");
            mask_ids_.pop_back();
        }
        opacity_attribute(group.art, group.opacity);
    }

    void end_group(const PlateGroup&) override { end(); }

    void path(const PlatePath& path) override
    {
        // Both gradients are finished before the path element opens, or they would be nested in
        // it. A paint that needs no gradient gives an empty id.
        const std::string fill = gradient_element(path.paint.fill), stroke = gradient_element(path.paint.stroke);
        start("path");
        common_attributes(path.art);
        attr("d", path_data(path.outline));
        style_attributes(path.paint, fill, stroke);
        opacity_attribute(path.art, path.opacity);
        end();
    }

    // The rightmost matrix applies first: glyph space is flipped, placed on the page by the text's
    // matrix, then taken to the SVG. With an identity matrix, frame left 0 and top 100, a glyph
    // point 7 above the baseline is (0, -7), becomes (0, 7) on the page and lands at (0, 93), so
    // letters stand upright.
    void text(const PlateText& text) override
    {
        // Text space has v upward and SVG draws glyphs y down: flip them.
        const svg::Affine t = page_to_svg().after(affine(text.matrix)).after(svg::Affine{1, 0, 0, -1, 0, 0});
        start("text");
        // Inside text white space is content: no indentation there.
        xml_.set_indent(false);
        common_attributes(text.art);
        opacity_attribute(text.art, text.opacity);
        transform_attribute(t);
        attr("xml:space", "preserve");
        for (const PlateGlyphRun& glyphs : plate_glyphs(text)) {
            const PlateTextRun& run = *glyphs.run;
            // Each piece has an absolute position, so a viewer whose font has other widths does
            // not push the later pieces along.
            start("tspan");
            // Each piece of the line where the host's layout puts it, in
            // the font its run asks for.
            attr("x", pdf::number(glyphs.x));
            // The flip in the element's transform reverses v and the sense of rotation, so both
            // are negated here: a piece turned by 30 is written as -30.
            attr("y", pdf::number(-glyphs.y));
            if (glyphs.rotate != 0) attr("rotate", pdf::number(-glyphs.rotate));
            font_attributes(run.font);
            attr("font-size", pdf::number(run.size));
            if (glyphs.run_data->letter_spacing != 0) attr("letter-spacing", pdf::number(glyphs.run_data->letter_spacing));
            if (glyphs.run_data->word_spacing != 0) attr("word-spacing", pdf::number(glyphs.run_data->word_spacing));
            // No gradient ids are passed, so a run's paints are written from their single ink.
            style_attributes(run.paint);
            xml_.text(glyphs.characters);
            end();
        }
        end();
        // Only after the closing tag, or the tag's own indentation would become part of the text.
        xml_.set_indent(true);
    }

    void font_attributes(const simhost::FontRequest& font)
    {
        // The host's own font gets a fixed list of sans-serif families and no weight, style or
        // stretch.
        if (font.is_host_font()) {
            attr("font-family", "'Nimbus Sans', Helvetica, Arial, sans-serif");
            return;
        }
        attr("font-family", font.families);
        // 400, normal and 100% are the CSS defaults, so only departures from them are written.
        if (font.weight != 400) attr("font-weight", std::to_string(font.weight));
        if (font.style != simhost::FontStyle::normal)
            attr("font-style", font.style == simhost::FontStyle::italic ? "italic" : "oblique");
        if (font.stretch != 100) attr("font-stretch", pdf::number(font.stretch) + "%");
    }

    // The picture is drawn in a unit square and the matrix gives it its size. With a = 200, d =
    // 50, tx = 10, ty = 20 and a frame with left 0 and top 100, the SVG corner (0, 0) goes to (0,
    // 1), then (10, 70) on the page, then (10, 30); the opposite corner lands at (210, 80).
    void placed(const PlatePlaced& placed) override
    {
        // The unit square's top-left corner is (0, 1); SVG's image runs from
        // its top-left corner downward.
        const svg::Affine t = page_to_svg().after(affine(placed.image.matrix)).after(svg::Affine{1, 0, 0, -1, 0, 1});
        start("image");
        common_attributes(placed.art);
        opacity_attribute(placed.art, placed.art.transparency().opacity);
        attr("width", "1");
        attr("height", "1");
        // The picture has to fill the square exactly, as its true proportions are in the matrix;
        // keeping its aspect ratio here would letterbox it.
        attr("preserveAspectRatio", "none");
        transform_attribute(t);
        // The picture travels with the plate; a link that could not be read
        // stays the link it was.
        attr("href", placed.image.image ? data_url(*placed.image.image) : placed.image.href);
        end();
    }

    // The label's art in <defs>, each copy a <use> of it (a clone, to
    // Inkscape), marked so that the reader reads the art in its place.
    void begin_copies(const PlateCopies& copies) override
    {
        // Both elements stay open: the art the walk reports next goes into the group, and
        // end_copies closes the two.
        start("defs");
        start("g");
        attr("id", "copy" + std::to_string(copies.id));
    }

    void end_copies(const PlateCopies& copies) override
    {
        end();
        end();
        const std::string href = "#copy" + std::to_string(copies.id);
        // Art in defs is not drawn by itself, so a copy at offset (0, 0) needs its use as well,
        // just without a transform. An offset is a distance, so only its v changes sign and the
        // frame's corner plays no part: (72, 36) becomes translate(72,-36).
        for (const HostPoint& offset : copies.set.offsets) {
            start("use");
            attr("xlink:href", href);
            if (offset.h != 0 || offset.v != 0)
                attr("transform", "translate(" + pdf::number(offset.h) + "," + pdf::number(-offset.v) + ")");
            attr("tessarion:copy", "true");
            end();
        }
    }

private:
    void start(const char* element) { xml_.start(element); }
    void end() { xml_.end(); }
    void attr(std::string_view name, std::string_view value) { xml_.attribute(name, value); }

    // Page points to the SVG's user space, y downward.
    double x_of(double h) const { return h - frame_.left; }
    double y_of(double v) const { return frame_.top - v; }
    // The same mapping as x_of and y_of, as a matrix; the two must agree, since paths use the
    // points while text, images and gradients use the matrix. With left 10 and top 250, the page
    // point (30, 200) goes to (20, 50) either way.
    svg::Affine page_to_svg() const { return {1, 0, 0, -1, -frame_.left, frame_.top}; }

    static svg::Affine affine(const HostMatrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

    void transform_attribute(const svg::Affine& t, std::string_view name = "transform")
    {
        attr(name, "matrix(" + pdf::number(t.a) + " " + pdf::number(t.b) + " " + pdf::number(t.c) + " " +
                              pdf::number(t.d) + " " + pdf::number(t.e) + " " + pdf::number(t.f) + ")");
    }

    // Spot colors as Inkscape swatches, so the reader finds the ink again.
    void write_swatches()
    {
        // Holds back the defs element until the first spot color turns up, so that a plate without
        // one gets no empty defs and no unmatched end.
        bool any = false;
        for (std::size_t i = 0; i < doc_.custom_colors().size(); ++i) {
            const simhost::CustomColor& custom = doc_.custom_colors()[i];
            // Registration needs no swatch: paints name it by keyword.
            if (custom.registration) continue;
            if (!any) start("defs");
            any = true;
            // Numbered from 1 by place in the document's list, which is how an ink's custom_id
            // finds it. A skipped registration color still uses up its number: if it comes first,
            // the next color is spot2.
            const std::string id = "spot" + std::to_string(i + 1);
            swatch_ids_[static_cast<uint32_t>(i + 1)] = id;
            start("linearGradient");
            attr("id", id);
            attr("inkscape:swatch", "solid");
            attr("inkscape:label", custom.name);
            attr("tessarion:spot", "true");
            attr("gradientUnits", "userSpaceOnUse");
            // A single stop makes the gradient one flat color.
            start("stop");
            attr("offset", "0");
            const auto& a = custom.alternate;
            attr("style", "stop-color:" + hex_of(rgb_of(Ink{Ink::Kind::Process, a, 1, {}, 0})) +
                              " icc-color(cmyk, " + pdf::number(a.cyan) + ", " + pdf::number(a.magenta) + ", " +
                              pdf::number(a.yellow) + ", " + pdf::number(a.black) + ")");
            end();
            end();
        }
        if (any) end();
    }

    // An object's own opacity: what prints it at, or, where it prints
    // nothing, 0 (the writer shows every object).
    void opacity_attribute(const Art& art, double opacity)
    {
        // The art's own opacity decides the zero case, whatever opacity was passed in. An art at 0
        // passed with 1 is written as 0, a passed 0.5 is written as 0.5, and a passed 1 writes
        // nothing because that is SVG's default.
        if (art.transparency().opacity <= 0) attr("opacity", "0");
        else if (opacity < 1) attr("opacity", pdf::number(opacity));
    }

    // A gradient the paint shows, written where it is used; answers its id,
    // or nothing for a paint that is no gradient.
    std::string gradient_element(const Paint& paint)
    {
        if (!paint.shows() || !paint.is_gradient()) return {};
        const simhost::Gradient& gradient = *paint.gradient->gradient;
        const HostGradientComponents& g = paint.gradient->placement;
        const std::string id = "gradient" + std::to_string(++gradient_count_);
        const bool radial = gradient.kind == kHostRadialGradient;
        start(radial ? "radialGradient" : "linearGradient");
        attr("id", id);
        attr("gradientUnits", "userSpaceOnUse");
        // The flip to SVG is part of this transform, so the origin and angles below are written in
        // the gradient's own space, unflipped.
        transform_attribute(page_to_svg().after(affine(g.matrix)), "gradientTransform");
        const double angle = g.angle * M_PI / 180;
        if (radial) {
            // The focus lies at a fraction of the radius, in a direction counted from the
            // gradient's angle. With origin (0, 0), length 50, hilite_length 0.5, angle 0 and
            // hilite_angle 90, it is (0, 25).
            const double hilite = g.hilite_length * g.length, hangle = (g.angle + g.hilite_angle) * M_PI / 180;
            attr("cx", pdf::number(g.origin.h));
            attr("cy", pdf::number(g.origin.v));
            attr("r", pdf::number(g.length));
            attr("fx", pdf::number(g.origin.h + hilite * std::cos(hangle)));
            attr("fy", pdf::number(g.origin.v + hilite * std::sin(hangle)));
        } else {
            attr("x1", pdf::number(g.origin.h));
            attr("y1", pdf::number(g.origin.v));
            // The end point lies length away from the origin along the angle: from (10, 20), with
            // length 100 and angle 90, it is (10, 120).
            attr("x2", pdf::number(g.origin.h + g.length * std::cos(angle)));
            attr("y2", pdf::number(g.origin.v + g.length * std::sin(angle)));
        }
        // Any other spread writes nothing, which SVG takes as pad.
        if (gradient.spread == simhost::GradientSpread::reflect) attr("spreadMethod", "reflect");
        if (gradient.spread == simhost::GradientSpread::repeat) attr("spreadMethod", "repeat");
        for (std::size_t i = 0; i < gradient.stops.size(); ++i) {
            const simhost::GradientStop& stop = gradient.stops[i];
            // stop_inks runs parallel to the stops and must be at least as long, as the same index
            // serves both.
            const Ink& ink = paint.gradient->stop_inks[i];
            start("stop");
            attr("offset", pdf::number(stop.ramp));
            attr("stop-color", hex_of(rgb_of(ink)));
            if (stop.opacity < 1) attr("stop-opacity", pdf::number(stop.opacity));
            // The stop-color above is for the screen, and these name the ink. The map is tested
            // with count first because operator[] would add an empty id for a missing key.
            if (ink.kind == Ink::Kind::Registration) {
                attr("tessarion:stop-color", "registration");
            } else if (ink.kind == Ink::Kind::Spot && swatch_ids_.count(ink.custom_id)) {
                attr("tessarion:stop-color", "url(#" + swatch_ids_[ink.custom_id] + ")");
            } else if (ink.kind == Ink::Kind::Process) {
                attr("tessarion:stop-color", device_cmyk(ink));
            }
            // The swatch stands for the full ink, so a partial tint goes beside it: spot1 at 0.4
            // gives url(#spot1) with a tint of 0.4.
            if ((ink.kind == Ink::Kind::Registration || ink.kind == Ink::Kind::Spot) && ink.tint != 1)
                attr("tessarion:tint", pdf::number(ink.tint));
            end();
        }
        end();
        return id;
    }

    static std::string device_cmyk(const Ink& ink)
    {
        return "device-cmyk(" + pdf::number(ink.cmyk.cyan) + " " + pdf::number(ink.cmyk.magenta) + " " +
               pdf::number(ink.cmyk.yellow) + " " + pdf::number(ink.cmyk.black) + ")";
    }

    // fill="#..." for the screen, and tessarion:fill for the ink; a
    // gradient by its id.
    void paint_attributes(const char* which, const Paint& paint, const HostColor& color,
                          const std::string& gradient_id = {})
    {
        if (!paint.shows()) {
            attr(which, "none");
            return;
        }
        // Written ahead of the gradient branch, so that it applies to gradients as well as to
        // solid inks.
        if (paint.opacity < 1) attr(std::string(which) + "-opacity", pdf::number(paint.opacity));
        // A gradient's inks are recorded on its stops, so nothing more is written on the object.
        if (!gradient_id.empty()) {
            attr(which, "url(#" + gradient_id + ")");
            return;
        }
        const Ink& ink = paint.ink;
        attr(which, hex_of(rgb_of(ink)));
        const std::string ours = std::string("tessarion:") + which;
        // The order of the tests matters. Registration and full-tint spots are named as such
        // first; the last test goes by the host color's kind, not the ink's, and would otherwise
        // take them when that kind is four-color or gray.
        if (ink.kind == Ink::Kind::Registration) {
            attr(ours, "registration");
        } else if (ink.kind == Ink::Kind::Spot && ink.tint == 1 && swatch_ids_.count(ink.custom_id)) {
            attr(ours, "url(#" + swatch_ids_[ink.custom_id] + ")");
        } else if (color.kind == kHostFourColor || color.kind == kHostGrayColor) {
            attr(ours, "device-cmyk(" + pdf::number(ink.cmyk.cyan) + " " + pdf::number(ink.cmyk.magenta) + " " +
                                   pdf::number(ink.cmyk.yellow) + " " + pdf::number(ink.cmyk.black) + ")");
        }
    }

    void style_attributes(const PaintedStyle& paint, const std::string& fill_gradient = {},
                          const std::string& stroke_gradient = {})
    {
        const HostPathStyle& style = paint.style;
        paint_attributes("fill", paint.fill, style.fill.color, fill_gradient);
        if (style.even_odd) attr("fill-rule", "evenodd");
        paint_attributes("stroke", paint.stroke, style.stroke.color, stroke_gradient);
        // Which paints print over the inks below, as the reader takes it back.
        if (style.fill.overprint || style.stroke.overprint)
            attr("tessarion:overprint", style.fill.overprint && style.stroke.overprint ? "both"
                                        : style.fill.overprint                       ? "fill"
                                                                                      : "stroke");
        // The test is painted and not shows(): a stroke that is painted but does not show is
        // written as none above and still gets its width, cap, join and dashes.
        if (!paint.stroke.painted) return;
        attr("stroke-width", pdf::number(style.stroke.width));
        static const char* caps[] = {"butt", "round", "square"};
        static const char* joins[] = {"miter", "round", "bevel"};
        // Code 0 is SVG's default for both cap and join and is left out. The range test also keeps
        // an unknown code from indexing past the names.
        if (style.stroke.cap > 0 && style.stroke.cap < 3) attr("stroke-linecap", caps[style.stroke.cap]);
        if (style.stroke.join > 0 && style.stroke.join < 3) attr("stroke-linejoin", joins[style.stroke.join]);
        // The limit matters only to miter joins. SVG's default is 4, and it does not allow a limit
        // below 1.
        if (style.stroke.join == 0 && style.stroke.miter_limit >= 1 && style.stroke.miter_limit != 4)
            attr("stroke-miterlimit", pdf::number(style.stroke.miter_limit));
        if (style.stroke.dash.count > 0) {
            std::string dashes;
            // The count is held to kHostMaxDashes, so a larger one reads no further. Lengths 6 and
            // 3 become "6 3".
            for (int i = 0; i < std::min<int32_t>(style.stroke.dash.count, kHostMaxDashes); ++i)
                dashes += (i ? " " : "") + pdf::number(style.stroke.dash.array[i]);
            attr("stroke-dasharray", dashes);
            if (style.stroke.dash.offset != 0) attr("stroke-dashoffset", pdf::number(style.stroke.dash.offset));
        }
    }

    // The outline as path data in the SVG's user space.
    std::string path_data(const Outline& outline) const
    {
        // The figures share one string, and so one path element, which lets the fill rule cut
        // holes where one figure lies inside another.
        std::string d;
        auto point = [&](HostPoint p) {
            pdf::append_number(d, x_of(p.h));
            d += ',';
            pdf::append_number(d, y_of(p.v));
        };
        // This local start hides the member of the same name within the method. With frame left 0
        // and top 100, starting at (0, 0) and drawing a straight edge to (50, 0) gives "M0,100
        // L50,100".
        auto start = [&](HostPoint p) {
            if (!d.empty()) d += ' ';
            d += 'M';
            point(p);
        };
        // A curve's control points are the outgoing one of the segment it leaves and the incoming
        // one of the segment it reaches.
        auto edge = [&](const HostPathSegment& from, const HostPathSegment& to) {
            if (is_straight(from, to)) {
                d += " L";
                point(to.p);
            } else {
                d += " C";
                point(from.out);
                d += ' ';
                point(to.in);
                d += ' ';
                point(to.p);
            }
        };
        auto close = [&] { d += " Z"; };
        for (const Art& figure : outline) trace_figure(figure, start, edge, close);
        return d;
    }

    // Call this right after starting the element, before any child or text, since attributes
    // belong to the start tag. Hidden and locked art is still written in full and only flagged.
    void common_attributes(const Art& art)
    {
        if (!art.name().empty()) attr("inkscape:label", art.name());
        if (art.attributes & kHostArtHidden) attr("style", "display:none");
        if (art.attributes & kHostArtLocked) attr("sodipodi:insensitive", "true");
    }

    Document& doc_;
    XmlStream xml_;
    SvgOptions options_;
    // All zero until write sets it.
    HostRect frame_{};
    // Keyed by the color's place in the document's list, counted from 1.
    std::map<uint32_t, std::string> swatch_ids_;
    int clip_count_ = 0;
    int mask_count_ = 0;
    std::vector<std::string> mask_ids_; // the masks drawn whose groups are to come
    int gradient_count_ = 0;
};

} // namespace

void write_svg(Document& document, const HostRect& frame, std::ostream& out, const SvgOptions& options)
{
    // Its art is written from the frame's corner: a plate no larger than a
    // drawing holds reads back as it was written.
    const double width = frame.right - frame.left, height = frame.top - frame.bottom;
    // Written as a negated test so that a NaN size is refused too: comparisons with NaN are false,
    // which width > limit would let through.
    if (!(width <= svg::kDocumentReach && height <= svg::kDocumentReach)) {
        char size[96];
        std::snprintf(size, sizeof size, "%g × %g pt", width, height);
        throw FormatError(std::string("the plate is ") + size +
                          ", larger than the 16777216 pt (about 5.9 km) a drawing holds; its SVG cannot be written");
    }
    // A curve's direction points may reach past its bounds, and so past the
    // frame.
    const double reach = pdf::plate_reach(document, {frame.left, frame.bottom});
    // Negated for NaN as above. The reach is measured from the frame's left bottom corner.
    if (!(reach <= svg::kDocumentReach)) {
        char size[64];
        std::snprintf(size, sizeof size, "%g pt", reach);
        throw FormatError(std::string("the plate's art reaches ") + size +
                          " from its corner, past the 16777216 pt (about 5.9 km) a drawing holds; its SVG cannot be "
                          "written");
    }
    SvgPlateWriter(document, out, options).write(frame);
}

// Measures the frame and hands over to the other overload, so the size checks apply here too.
void write_svg(Document& document, std::ostream& out, const SvgOptions& options)
{
    write_svg(document, plate_frame(document), out, options);
}

void write_svg_file(Document& document, const std::filesystem::path& file)
{
    // Uses the default options, so copies are shared. The size checks run inside the callback, so
    // a plate that is too large throws from within write_file.
    write_file(file, [&](std::ostream& out) { write_svg(document, out); });
}

} // namespace formats
