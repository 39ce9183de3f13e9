/*
 * Reads SVG text, or a plain or gzip-compressed file, into a LabelFile. read_svg_file loads and
 * unpacks the bytes and settles the image folder; read_svg parses them and turns an ElementError
 * into a FormatError with source and line. read_label then prepares index, styles, paints and
 * page, and walks the root's children through the LayerReader. That order matters: art needs the
 * lookups and the page map to be there already.
 */
#include "formats/svg_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "formats/format_error.h"
#include "formats/svg_in/affine.h"
#include "formats/svg_in/art_builder.h"
#include "formats/svg_in/compressed_file.h"
#include "formats/svg_in/document_range.h"
#include "formats/svg_in/element_error.h"
#include "formats/svg_in/element_reader.h"
#include "formats/svg_in/file_index.h"
#include "formats/svg_in/image_links.h"
#include "formats/svg_in/layers.h"
#include "formats/svg_in/length.h"
#include "formats/svg_in/paint_servers.h"
#include "formats/svg_in/read_limits.h"
#include "formats/svg_in/read_warnings.h"
#include "formats/svg_in/ruler_units.h"
#include "formats/svg_in/style_cascade.h"
#include "formats/svg_in/swatch_table.h"
#include "formats/svg_in/unprinted_elements.h"
#include "formats/svg_in/viewport.h"
#include "formats/svg_in/xml_tree.h"

namespace formats {

namespace {

using namespace svg;

// The page from the root's size; answers user space to page: the view box
// into px, px into points, v flipped.
Affine set_page(simhost::Document& document, xmlNode* root, const RootViewport& viewport)
{
    const double width_pt = px_to_pt(viewport.width_px), height_pt = px_to_pt(viewport.height_px);
    document.page = {0, document_real(height_pt, root), document_real(width_pt, root), 0};
    // One px is 0.75 pt, and v grows upward. In a drawing 400 px high, height_pt is 300, so y = 0
    // lands at v = 300 and y = 400 at v = 0.
    const Affine to_page{0.75, 0, 0, -0.75, 0, height_pt};
    // The view box is applied first, giving px, and the page map after it.
    return to_page.after(viewport_map(root, viewport.width_px, viewport.height_px));
}

void read_root_children(xmlNode* root, const Style& style, const Affine& ctm, LayerReader& layers)
{
    for (xmlNode* child = root->children; child; child = child->next) {
        // Comments, text and foreign elements are not drawn; warn_if_included gets a look at them
        // before they are passed over.
        if (!is_svg_element(child)) {
            warn_if_included(child);
            continue;
        }
        if (is_layer(child))
            layers.read_layer(child, style, ctm);
        else
            layers.read_outside_layers(child, style, ctm);
    }
}

LabelFile read_label(xmlNode* root, const std::string& source, const SvgReadOptions& options)
{
    if (!is_svg_element(root, "svg"))
        throw ElementError(line_of(root),
                           "not an SVG file: the root element is <" + std::string(local_name(root)) + ">");
    LabelFile file;
    file.source = source;
    const WarningCollector warnings(file);
    file.document = std::make_unique<simhost::Document>();
    simhost::Document& document = *file.document;
    // Set before swatches and art are added, so the budget is in place for both.
    document.memory.set_budget(options.memory_budget);

    // The ids, style sheets and named colors first: art anywhere refers to them.
    const FileIndex index(root);
    const StyleCascade cascade(index.style_sheet());
    SwatchTable swatches(document);
    PaintServers paints(index, cascade, document, swatches);
    paints.add_swatches();

    const Style style = cascade.style_of(root, Style{});
    const RootViewport viewport = root_viewport(root);
    const Affine ctm = set_page(document, root, viewport);
    read_ruler_units(document, root, index.namedview(), options.ruler_units);

    ArtBuilder art(file);
    ImageLinks images(options.image_folder);
    // Percentages in the content refer to the user size, not the size in px: with width 400 and a
    // view box 100 wide, 50% means 50.
    ElementReader elements(index, cascade, paints, art, viewport.user, images);
    LayerReader layers(document, cascade, elements);
    read_root_children(root, style, ctm, layers);
    // Comes last, when the layers to choose from have been read.
    layers.choose_current_layer(index.namedview());
    return file;
}

std::string where(const std::string& source, long line)
{
    return line > 0 ? source + ":" + std::to_string(line) + ": " : source + ": ";
}

} // namespace

std::string warning_text(const LabelFile& file, const ReadWarning& warning)
{
    return where(file.source, warning.line) + "warning: " + warning.element + ": " + warning.message;
}

LabelFile read_svg(std::string_view text, const std::string& source, const SvgReadOptions& options)
{
    // Declared outside the try so that the nodes read_label works on stay alive throughout. Its
    // own FormatError already names the source and passes straight through.
    XmlTree tree(text, source);
    try {
        return read_label(tree.root(), source, options);
    } catch (const ElementError& error) {
        throw FormatError(where(source, error.line()) + error.what());
    }
}

LabelFile read_svg_file(const std::filesystem::path& file, const SvgReadOptions& options)
{
    std::error_code ignored;
    // A folder can be opened as a stream on some systems and fail only when read, so it is told
    // apart first. The error_code form does not throw for a missing file, which the open below
    // reports.
    if (std::filesystem::is_directory(file, ignored)) throw FormatError(file.string() + ": a folder, not a label file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatError(file.string() + ": cannot open the file");
    std::string text;
    try {
        // The stream's buffer throws when the system refuses a read.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure& e) {
        throw FormatError(file.string() + ": cannot read the file: " + e.code().message());
    }
    // A failed read can also just set the bad bit without throwing.
    if (in.bad()) throw FormatError(file.string() + ": cannot read the file");
    // The smaller of the memory budget and the fixed maximum is the limit handed to gunzip.
    if (is_gzip(text)) text = gunzip(text, file.string(), std::min(options.memory_budget, kMaxUncompressed));
    SvgReadOptions with_folder = options;
    // A folder given by the caller wins. For a bare name such as "label.svg" parent_path is empty,
    // and "." stands for the current folder.
    if (!with_folder.image_folder) with_folder.image_folder = file.parent_path().empty() ? "." : file.parent_path();
    return read_svg(text, file.string(), with_folder);
}

} // namespace formats
