/*
 * Gives a document a die of its own: a closed, unpainted rectangle on a new layer, sized from the
 * page or from the art that prints. die_area_named turns a word into a DieArea, which draw_die
 * passes on to die_rectangle. The rectangle is found and checked before the layer is added, so an
 * area that cannot be used throws before anything is drawn.
 */
#include "formats/drawn_die.h"

#include <algorithm>

#include "formats/format_error.h"
#include "formats/out/plate_frame.h"
#include "simhost/document/document_memory.h"
#include "simhost/document/new_art.h"
#include "simhost/document/shapes.h"

namespace formats {

namespace {

HostRect die_rectangle(LabelFile& file, DieArea area)
{
    simhost::Document& document = *file.document;
    if (area == DieArea::page) return document.page;
    const auto bounds = printing_bounds(document);
    if (!bounds) throw FormatError(file.source + ": --die drawing: no art prints, so there is no drawing to put the die round");
    return *bounds;
}

// "Die", or "Die 2", "Die 3", … when the file already has a layer of that
// name: the die's layer is told apart from the file's own.
std::string free_layer_name(const simhost::Document& document)
{
    const auto taken = [&](const std::string& name) {
        return std::any_of(document.layers().begin(), document.layers().end(),
                           [&](const auto& layer) { return layer->name == name; });
    };
    std::string name = kDrawnDieLayer;
    // Numbering starts at 2 and takes the first gap: with "Die" and "Die 3" present the answer is
    // "Die 2".
    for (int n = 2; taken(name); ++n) name = std::string(kDrawnDieLayer) + " " + std::to_string(n);
    return name;
}

} // namespace

std::optional<DieArea> die_area_named(std::string_view name)
{
    if (name == "page") return DieArea::page;
    if (name == "drawing") return DieArea::drawing;
    return std::nullopt;
}

simhost::Art& draw_die(LabelFile& file, DieArea area)
{
    simhost::Document& document = *file.document;
    const HostRect rect = die_rectangle(file, area);
    // Vertical values grow upwards, so top must exceed bottom; equal edges, as in bounds of no
    // height, are refused too.
    if (!(rect.right > rect.left && rect.top > rect.bottom))
        throw FormatError(file.source + (area == DieArea::page ? ": --die page: the page has no size"
                                                               : ": --die drawing: the drawing has no width or height"));
    document.add_layer(free_layer_name(document));
    auto segments = simhost::rectangle_segments(rect.top, rect.left, rect.bottom, rect.right, false);
    simhost::Art* die = nullptr;
    if (!document.memory.fits(simhost::kNewArtBytes + simhost::segment_bytes(segments.size())) ||
        simhost::new_art(document, kHostPathArt, kHostPlaceAboveAll, nullptr, &die) != kHostNoErr)
        throw FormatError(file.source + ": no room in the document for the die");
    // Counted before the move below, after which segments can no longer be relied on for its size.
    document.memory.add(simhost::segment_bytes(segments.size()));
    die->segments = std::move(segments);
    die->closed = true;
    die->style = simhost::blank_path_style(); // unpainted: it cuts, it does not print
    return *die;
}

} // namespace formats
