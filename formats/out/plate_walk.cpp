#include "formats/out/plate_walk.h"

#include <algorithm>

#include "formats/out/text_access.h"

namespace formats {

using simhost::Art;

namespace {

// The style a path or compound path paints with: a compound path paints
// with its members' style, which they share.
const HostPathStyle& style_of(const Art& art)
{
    if (art.type == kHostCompoundPathArt && art.first_child) return art.first_child->style;
    return art.style;
}

// The member of a group that masks the rest, or null.
const Art* mask_member(const Art& group)
{
    for (const Art* child = group.first_child; child; child = child->next)
        if (child->mask != Art::Mask::none) return child;
    return nullptr;
}

// The member of a clipping group whose outline clips the rest, or null.
const Art* clip_member(const Art& group)
{
    if (!group.clipped) return nullptr;
    for (const Art* child = group.first_child; child; child = child->next)
        if ((child->type == kHostPathArt || child->type == kHostCompoundPathArt) && style_of(*child).clip) return child;
    return nullptr;
}

// An object's opacity over its paints: folded into the one paint that
// shows, or left for the writer to compose fill and stroke as one.
double fold_opacity(double opacity, PaintedStyle& paint)
{
    if (opacity >= 1) return 1;
    if (paint.fill.shows() && paint.stroke.shows()) return opacity;
    paint.fill.opacity *= opacity;
    paint.stroke.opacity *= opacity;
    return 1;
}

// What prints nothing: an object at opacity 0.
bool invisible(const Art& art) { return art.transparency().opacity <= 0; }

class PlateWalk {
public:
    PlateWalk(const simhost::Document& document, PlateVisitor& visitor, PlateScope scope,
              const ColorManagement* managed, PlateCopiesShown copies)
        : doc_(document), visitor_(visitor), scope_(scope), managed_(managed), copies_(copies)
    {
    }

    void layers()
    {
        for (const auto& layer : doc_.layers()) {
            if (layer->hidden && scope_ == PlateScope::printing) continue;
            visitor_.begin_layer(*layer);
            children(*layer->root);
            visitor_.end_layer(*layer);
        }
    }

private:
    void children(const Art& container)
    {
        // Sets are found outside other sets only: the label's art is drawn
        // as it is.
        std::vector<CopySet> sets;
        if (copies_ == PlateCopiesShown::shared && !in_copies_) sets = find_copy_sets(container);
        auto next_set = sets.begin();
        for (const Art* child = container.first_child; child;) {
            if (next_set != sets.end() && next_set->first == child) {
                copies(*next_set);
                for (std::size_t i = 0; i < next_set->span && child; ++i) child = child->next;
                ++next_set;
                continue;
            }
            if (child->mask == Art::Mask::none) object(*child);
            child = child->next;
        }
    }

    void copies(const CopySet& set)
    {
        const PlateCopies view{set, ++copies_count_};
        visitor_.begin_copies(view);
        in_copies_ = true;
        for (const Art* art : set.label) object(*art);
        in_copies_ = false;
        visitor_.end_copies(view);
    }

    void object(const Art& art)
    {
        if ((art.attributes & kHostArtHidden) && scope_ == PlateScope::printing) return;
        if (invisible(art) && scope_ == PlateScope::printing) return;
        switch (art.type) {
        case kHostGroupArt: group(art); break;
        case kHostPathArt:
        case kHostCompoundPathArt:
            // A clip shows nothing of its own: it clips its group, or nothing.
            if (!style_of(art).clip) path(art);
            break;
        case kHostTextArt: text(art); break;
        case kHostPlacedArt:
            if (art.placed()) visitor_.placed({art, *art.placed()});
            break;
        case kHostPluginArt:
            if (art.result()) object(*art.result());
            break;
        default: break; // raster art is not drawn in any output
        }
    }

    void path(const Art& art)
    {
        PlatePath path{art, Outline(art), painted_style(doc_, style_of(art), art.transparency(), managed_)};
        path.opacity = fold_opacity(art.transparency().opacity, path.paint);
        visitor_.path(path);
    }

    void group(const Art& art)
    {
        const Art* mask = mask_member(art);
        if (mask) {
            const PlateMask view{*mask, mask->mask == Art::Mask::luminance};
            visitor_.begin_mask(view);
            group(*mask);
            visitor_.end_mask(view);
        }
        const Art* clip = clip_member(art);
        PlateGroup group{art, std::nullopt, mask != nullptr, std::min<double>(1, art.transparency().opacity)};
        if (clip) group.clip = PlateClip{Outline(*clip), style_of(*clip).even_odd != 0};
        visitor_.begin_group(group);
        children(art);
        visitor_.end_group(group);
    }

    void text(const Art& art)
    {
        TextView view = text_view(art);
        if (view.runs.empty()) return; // no characters: nothing to draw
        PlateText text{art, view.matrix, {}};
        text.runs.reserve(view.runs.size());
        bool fill = false, stroke = false;
        for (auto& run : view.runs) {
            text.runs.push_back({std::move(run.characters), run.size,
                                 painted_style(doc_, run.style, art.transparency(), managed_), run.font});
            fill = fill || text.runs.back().paint.fill.shows();
            stroke = stroke || text.runs.back().paint.stroke.shows();
        }
        // As a path's, over all its runs.
        const double opacity = art.transparency().opacity;
        if (opacity < 1 && fill && stroke) {
            text.opacity = opacity;
        } else if (opacity < 1) {
            for (auto& run : text.runs) fold_opacity(opacity, run.paint);
        }
        visitor_.text(text);
    }

    const simhost::Document& doc_;
    PlateVisitor& visitor_;
    PlateScope scope_;
    const ColorManagement* managed_;
    PlateCopiesShown copies_;
    bool in_copies_ = false;
    int copies_count_ = 0;
};

} // namespace

void walk_plate(const simhost::Document& document, PlateVisitor& visitor, PlateScope scope,
                const ColorManagement* managed, PlateCopiesShown copies)
{
    PlateWalk(document, visitor, scope, managed, copies).layers();
}

} // namespace formats
