#include "formats/out/plate_walk.h"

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

// The member of a clipping group whose outline clips the rest, or null.
const Art* clip_member(const Art& group)
{
    if (!group.clipped) return nullptr;
    for (const Art* child = group.first_child; child; child = child->next)
        if ((child->type == kHostPathArt || child->type == kHostCompoundPathArt) && style_of(*child).clip) return child;
    return nullptr;
}

class PlateWalk {
public:
    PlateWalk(const simhost::Document& document, PlateVisitor& visitor, PlateScope scope)
        : doc_(document), visitor_(visitor), scope_(scope)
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
        for (const Art* child = container.first_child; child; child = child->next) object(*child);
    }

    void object(const Art& art)
    {
        if ((art.attributes & kHostArtHidden) && scope_ == PlateScope::printing) return;
        switch (art.type) {
        case kHostGroupArt: group(art); break;
        case kHostPathArt:
        case kHostCompoundPathArt:
            // A clip shows nothing of its own: it clips its group, or nothing.
            if (!style_of(art).clip) visitor_.path({art, Outline(art), painted_style(doc_, style_of(art))});
            break;
        case kHostTextArt: text(art); break;
        case kHostPlacedArt:
            if (art.placed) visitor_.placed({art, *art.placed});
            break;
        case kHostPluginArt:
            if (art.result) object(*art.result);
            break;
        default: break; // raster art is not drawn in any output
        }
    }

    void group(const Art& art)
    {
        const Art* clip = clip_member(art);
        PlateGroup group{art, std::nullopt};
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
        for (auto& run : view.runs)
            text.runs.push_back({std::move(run.characters), run.size, painted_style(doc_, run.style), run.font});
        visitor_.text(text);
    }

    const simhost::Document& doc_;
    PlateVisitor& visitor_;
    PlateScope scope_;
};

} // namespace

void walk_plate(const simhost::Document& document, PlateVisitor& visitor, PlateScope scope)
{
    PlateWalk(document, visitor, scope).layers();
}

} // namespace formats
