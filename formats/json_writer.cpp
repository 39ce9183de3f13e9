/*
 * Writes a document and its PlateReport as one JSON object with a newline after it.
 * JsonPlateWriter walks the layers and their art depth first and sends each value to a JsonStream
 * as it goes, so the order of the calls is the order of the output. Most helpers write one
 * complete value and count on the caller having written its key; fields writes its own key, and
 * gradient adds keys to an object that color has opened and will close. write_json_file runs
 * write_json on the stream that write_file hands it.
 */
#include "formats/json_writer.h"

#include <fstream>

#include "formats/format_error.h"
#include "formats/out/write_file.h"
#include "formats/out/ink.h"
#include "formats/out/json_stream.h"
#include "formats/out/text_access.h"
#include "simhost/document/geometry.h"
#include "simhost/document/placed_data.h"

namespace formats {

using simhost::Art;
using simhost::Document;

// A code outside these five comes out as its decimal digits, still as a string, so the type of
// "rulerUnits" stays the same for a reader.
std::string ruler_units_name(int16_t code)
{
    switch (code) {
    case kHostRulerInches: return "in";
    case kHostRulerCentimeters: return "cm";
    case kHostRulerPoints: return "pt";
    case kHostRulerPicas: return "pc";
    case kHostRulerMillimeters: return "mm";
    default: return std::to_string(code);
    }
}

namespace {

// Keeps a reference to the document, which must outlive the writer, and one JsonStream that all
// the helpers share. Each begin_object or begin_array needs its matching end on every path, early
// returns included, or everything written afterwards lands at the wrong depth.
class JsonPlateWriter {
public:
    JsonPlateWriter(Document& document, std::ostream& out) : doc_(document), json_(out) {}

    void write(const PlateReport& report)
    {
        json_.begin_object().key("document").begin_object();
        json_.key("rulerUnits").value(ruler_units_name(doc_.ruler_units()));
        json_.key("page");
        rect(doc_.page);
        json_.key("swatches").begin_array();
        for (const auto& swatch : doc_.swatches()) {
            json_.begin_object().key("name").value(swatch.name).key("color");
            color(swatch.color);
            json_.end_object();
        }
        json_.end_array();
        json_.key("layers").begin_array();
        for (const auto& layer : doc_.layers()) {
            json_.begin_object();
            json_.key("name").value(layer->name);
            json_.key("locked").value(layer->locked);
            json_.key("hidden").value(layer->hidden);
            // Compared by address, not by name, so two layers of the same name are still told
            // apart.
            json_.key("current").value(layer.get() == &doc_.current_layer());
            json_.key("art").begin_array();
            // The walk starts at the root's children: the root itself gets no entry, and a layer
            // without art has an empty "art" array.
            for (Art* art = layer->root->first_child; art; art = art->next) object(*art);
            json_.end_array().end_object();
        }
        // The second end closes "document"; the keys that follow stand beside it in the outermost
        // object.
        json_.end_array().end_object();

        fields("params", report.params);
        fields("acceptedParams", report.accepted_params);
        json_.key("alerts").begin_array();
        for (const auto& alert : report.alerts)
            json_.begin_object().key("phase").value(alert.phase).key("text").value(alert.text).end_object();
        json_.end_array();
        json_.key("warnings").begin_array();
        for (const auto& warning : report.warnings)
            json_.begin_object()
                .key("file").value(warning.file)
                .key("line").value(static_cast<long long>(warning.line))
                .key("element").value(warning.element)
                .key("message").value(warning.message)
                .end_object();
        json_.end_array();
        json_.key("warningsLeftOut").value(static_cast<long long>(report.warnings_left_out));
        // The key is left out when there are no separations, whereas "alerts" and "warnings" are
        // written even as empty arrays.
        if (!report.separations.empty()) {
            json_.key("separations").begin_array();
            for (const auto& plate : report.separations)
                json_.begin_object()
                    .key("ink")
                    .value(plate.ink)
                    .key("file")
                    .value(plate.file)
                    .key("coverage")
                    .value(plate.coverage)
                    .end_object();
            json_.end_array();
        }
        json_.end_object();
    }

private:
    // Describes the image without its samples. Colors other than gray and cmyk are named "rgb",
    // and an encoding other than jpeg is named "png".
    void image_of(const simhost::PlacedImage& image)
    {
        using simhost::PlacedImage;
        const char* colors = image.colors == PlacedImage::Colors::gray ? "gray"
                             : image.colors == PlacedImage::Colors::cmyk ? "cmyk"
                                                                         : "rgb";
        json_.begin_object()
            .key("format").value(image.encoding == PlacedImage::Encoding::jpeg ? "jpeg" : "png")
            .key("width").value(static_cast<long long>(image.width))
            .key("height").value(static_cast<long long>(image.height))
            .key("colors").value(colors)
            .key("alpha").value(image.has_alpha)
            .end_object();
    }

    void fields(const char* key, const std::vector<std::pair<std::string, formats::PlateReport::Value>>& values)
    {
        // Pairs keep the order of the vector, and nothing here merges or drops a name that occurs
        // twice.
        json_.key(key).begin_object();
        for (const auto& [name, value] : values) {
            json_.key(name);
            // The visitor receives the value in the type it holds, so a bool reaches the stream as
            // a bool and a number as a number, with no conversion to text here.
            std::visit([this](const auto& v) { json_.value(v); }, value);
        }
        json_.end_object();
    }

    void point(HostPoint p) { json_.begin_array().value(p.h).value(p.v).end_array(); }
    // Four edges, not an origin and a size: left 10, top 50, right 110, bottom 20 gives [10, 50,
    // 110, 20], a rectangle 100 wide and 30 high.
    void rect(const HostRect& r) { json_.begin_array().value(r.left).value(r.top).value(r.right).value(r.bottom).end_array(); }

    // "kind" comes first and decides which other keys follow; only the components belonging to
    // that kind are read.
    void color(const HostColor& c)
    {
        json_.begin_object();
        switch (c.kind) {
        case kHostGrayColor: json_.key("kind").value("gray").key("gray").value(c.c.gray.gray); break;
        case kHostFourColor:
            json_.key("kind").value("four").key("cmyk").begin_array();
            json_.value(c.c.four.cyan).value(c.c.four.magenta).value(c.c.four.yellow).value(c.c.four.black).end_array();
            break;
        case kHostThreeColor:
            json_.key("kind").value("three").key("rgb").begin_array();
            json_.value(c.c.three.red).value(c.c.three.green).value(c.c.three.blue).end_array();
            break;
        case kHostCustomColor: {
            json_.key("kind").value("custom").key("tint").value(c.c.custom.tint);
            // The color holds just an id and a tint. If the document has no custom color of that
            // id, the object ends after "tint", with no name, registration or cmyk.
            if (const simhost::CustomColor* custom = doc_.custom_color(c.c.custom.custom_id)) {
                json_.key("name").value(custom->name).key("registration").value(custom->registration);
                json_.key("cmyk").begin_array();
                const auto& a = custom->alternate;
                json_.value(a.cyan).value(a.magenta).value(a.yellow).value(a.black).end_array();
            }
            break;
        }
        case kHostPatternColor: json_.key("kind").value("pattern"); break;
        case kHostGradientColor: gradient(c.c.gradient); break;
        default: json_.key("kind").value("none"); break;
        }
        json_.end_object();
    }

    // A gradient color: its placement and the document's gradient it names.
    void gradient(const HostGradientComponents& g)
    {
        json_.key("kind").value("gradient");
        const simhost::Gradient* gradient = doc_.gradients.find(g.gradient_id);
        // An unknown gradient leaves only "kind" in the object. Returning here is sound because
        // color, not this method, closes it.
        if (!gradient) return;
        static const char* spreads[] = {"pad", "reflect", "repeat"};
        json_.key("type").value(gradient->kind == kHostRadialGradient ? "radial" : "linear");
        // The enum's number is the index, so the order of spreads must match the order of the
        // enum, and a value added there needs a name here.
        json_.key("spread").value(spreads[static_cast<int>(gradient->spread)]);
        json_.key("origin");
        point(g.origin);
        json_.key("angle").value(g.angle).key("length").value(g.length);
        json_.key("hiliteAngle").value(g.hilite_angle).key("hiliteLength").value(g.hilite_length);
        json_.key("matrix");
        matrix(g.matrix);
        json_.key("stops").begin_array();
        for (const auto& stop : gradient->stops) {
            json_.begin_object().key("ramp").value(stop.ramp).key("opacity").value(stop.opacity).key("color");
            // A stop goes back through color, so it can be of another kind, such as a custom color
            // with its name and tint.
            color(stop.color);
            json_.end_object();
        }
        json_.end_array();
    }

    // Both colors and the stroke width are written even when nothing is painted, so a reader has
    // to look at "fill" and "stroke" before using them.
    void style(const HostPathStyle& s)
    {
        json_.begin_object();
        json_.key("fill").value(s.fill_paint != 0).key("stroke").value(s.stroke_paint != 0);
        json_.key("fillColor");
        color(s.fill.color);
        json_.key("strokeColor");
        color(s.stroke.color);
        json_.key("strokeWidth").value(s.stroke.width);
        json_.key("clip").value(s.clip != 0);
        json_.key("evenOdd").value(s.even_odd != 0);
        json_.key("overprintFill").value(s.fill.overprint != 0).key("overprintStroke").value(s.stroke.overprint != 0);
        json_.key("cap").value(s.stroke.cap).key("join").value(s.stroke.join);
        json_.key("dash").begin_array();
        // The cap keeps a count above kHostMaxDashes from reading past the array; a count of zero
        // gives an empty "dash", meaning an unbroken stroke.
        for (int i = 0; i < std::min<int32_t>(s.stroke.dash.count, kHostMaxDashes); ++i) json_.value(s.stroke.dash.array[i]);
        json_.end_array();
        json_.end_object();
    }

    // A flat array in the order a, b, c, d, tx, ty, with the translation last.
    void matrix(const HostMatrix& m)
    {
        json_.begin_array().value(m.a).value(m.b).value(m.c).value(m.d).value(m.tx).value(m.ty).end_array();
    }

    // Writes the keys common to all art, then those of its type. It calls itself for children and
    // for a plug-in's result, so the call depth follows the nesting of the art.
    void object(const Art& art)
    {
        static const char* names[] = {"", "group", "path", "compound", "text", "placed", "raster", "", "", "", "plugin"};
        // The type number is the index into names, and the range is tested first so that no other
        // number reaches the table. Type 3 gives "compound"; type 7 has a blank entry and gives
        // "unknown", as type 11 does for being out of range.
        const char* type = art.type >= 1 && art.type <= 10 && names[art.type][0] ? names[art.type] : "unknown";
        json_.begin_object();
        json_.key("type").value(type);
        if (!art.name().empty()) json_.key("name").value(art.name());
        json_.key("bounds");
        HostRect bounds{};
        // The key is already out, so a value must follow: null stands for art whose bounds cannot
        // be had.
        if (simhost::art_bounds(art, nullptr, kHostVisibleBounds, &bounds) == kHostNoErr) rect(bounds);
        else json_.null();
        // These flags are the art's own bits; a locked or hidden parent or layer does not show
        // here.
        json_.key("locked").value((art.attributes & kHostArtLocked) != 0);
        json_.key("hidden").value((art.attributes & kHostArtHidden) != 0);
        json_.key("selected").value((art.attributes & kHostArtSelected) != 0);
        // Transparency only where there is some.
        const simhost::Transparency& t = art.transparency();
        // A missing opacity key therefore means 1, while 0.5 is written out.
        if (t.opacity != 1) json_.key("opacity").value(t.opacity);
        if (t.fill_opacity != 1) json_.key("fillOpacity").value(t.fill_opacity);
        if (t.stroke_opacity != 1) json_.key("strokeOpacity").value(t.stroke_opacity);
        switch (art.type) {
        case kHostGroupArt:
        case kHostCompoundPathArt:
            // Compound paths share this branch but get no "clipped" key; "mask" appears only where
            // there is one.
            if (art.type == kHostGroupArt) json_.key("clipped").value(art.clipped);
            if (art.mask != simhost::Art::Mask::none)
                json_.key("mask").value(art.mask == simhost::Art::Mask::luminance ? "luminance" : "alpha");
            json_.key("children").begin_array();
            for (const Art* child = art.first_child; child; child = child->next) object(*child);
            json_.end_array();
            break;
        case kHostPathArt:
            json_.key("closed").value(art.closed);
            json_.key("segments").begin_array();
            // All three points are written for each segment, even where a handle lies on its
            // anchor, so a straight side needs no special form.
            for (const auto& s : art.segments) {
                json_.begin_object().key("p");
                point(s.p);
                json_.key("in");
                point(s.in);
                json_.key("out");
                point(s.out);
                json_.key("corner").value(s.corner != 0).end_object();
            }
            json_.end_array();
            json_.key("style");
            style(art.style);
            break;
        case kHostTextArt: {
            // The view carries the runs and one matrix for the whole text, which is why the matrix
            // is written once, after the runs.
            const TextView view = text_view(art);
            json_.key("runs").begin_array();
            for (const auto& run : view.runs) {
                json_.begin_object().key("text").value(run.characters).key("size").value(run.size).key("style");
                style(run.style);
                // The font the run asks for; none for the host's own.
                if (!run.font.is_host_font()) {
                    static const char* styles[] = {"normal", "italic", "oblique"};
                    json_.key("font").begin_object().key("family").value(run.font.families);
                    json_.key("weight").value(run.font.weight);
                    // Indexed by the enum's number, so this table too must keep the enum's order.
                    json_.key("style").value(styles[static_cast<int>(run.font.style)]);
                    json_.key("stretch").value(run.font.stretch).end_object();
                }
                json_.end_object();
            }
            json_.end_array();
            json_.key("matrix");
            matrix(view.matrix);
            break;
        }
        case kHostPlacedArt:
            // Two absences are told apart: without placed data there is no "href", "matrix" or
            // "image" key, while placed data without a decoded image has "image" as null.
            if (art.placed()) {
                json_.key("href").value(art.placed()->href).key("matrix");
                matrix(art.placed()->matrix);
                json_.key("image");
                if (const auto& image = art.placed()->image) image_of(*image);
                else json_.null();
            }
            break;
        case kHostPluginArt:
            json_.key("result");
            // The result is one nested object, not a list of children, and null when the plug-in
            // art has none.
            if (art.result()) object(*art.result());
            else json_.null();
            break;
        // Other types, raster among them, end with the common keys.
        default: break;
        }
        json_.end_object();
    }

    Document& doc_;
    JsonStream json_;
};

} // namespace

void write_json(Document& document, const PlateReport& report, std::ostream& out)
{
    // A fresh writer for each call, so no stream state carries over from one plate to the next.
    JsonPlateWriter(document, out).write(report);
    out << '\n';
}

void write_json_file(Document& document, const PlateReport& report, const std::filesystem::path& file)
{
    write_file(file, [&](std::ostream& out) { write_json(document, report, out); });
}

} // namespace formats
