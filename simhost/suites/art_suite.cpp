// AI Art: creating, ordering, walking and measuring the document's art.
#include "simhost/document/bounds_cache.h"
#include "simhost/document/geometry.h"
#include "simhost/document/new_art.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// The handle to answer for a neighbour or child: layer roots are not art.
HostArtRef visible(Art* art) { return art && !art->is_root() ? to_ref(art) : nullptr; }

HostErr HOST_API NewArt(HostArtType type, HostPaintOrder order, HostArtRef prep, HostArtRef* art)
{
    if (HostErr e = enter("Art.NewArt", type, order, prep)) {
        if (art) *art = nullptr;
        return e;
    }
    if (!art) return kHostBadParameterErr;
    *art = nullptr;
    if (prep && !as_art(prep)) return kHostBadParameterErr;
    return guarded([&] {
        Art* made = nullptr;
        HostErr error = new_art(SimHost::current().document(), type, order, as_art(prep), &made);
        *art = to_ref(made);
        return error;
    });
}

HostErr HOST_API DisposeArt(HostArtRef ref)
{
    if (HostErr e = enter("Art.DisposeArt", ref)) return e;
    Art* art = as_art(ref);
    if (!art || art->is_root()) return kHostBadParameterErr;
    return guarded([&] {
        SimHost::current().document().dispose(*art);
        return kHostNoErr;
    });
}

HostErr HOST_API ReorderArt(HostArtRef ref, HostPaintOrder order, HostArtRef prep)
{
    if (HostErr e = enter("Art.ReorderArt", ref, order, prep)) return e;
    Art* art = as_art(ref);
    if (!art || art->is_root() || (prep && !as_art(prep))) return kHostBadParameterErr;
    return guarded([&] {
        Document& document = SimHost::current().document();
        Art* parent = art->parent;
        Art* below = art->prev;
        document.unlink(*art);
        HostErr error = document.place(*art, order, as_art(prep));
        if (error && parent) {
            // Put it back where it was.
            if (below)
                document.place(*art, kHostPlaceAbove, below);
            else if (parent->first_child)
                document.place(*art, kHostPlaceBelow, parent->first_child);
            else
                document.place(*art, kHostPlaceInsideOnBottom, parent);
        }
        return error;
    });
}

HostErr HOST_API GetArtType(HostArtRef ref, HostArtType* type)
{
    if (HostErr e = enter("Art.GetArtType", ref)) return e;
    Art* art = as_art(ref);
    if (!art || !type) return kHostBadParameterErr;
    *type = art->type;
    return kHostNoErr;
}

HostErr HOST_API GetArtParent(HostArtRef ref, HostArtRef* parent)
{
    if (HostErr e = enter("Art.GetArtParent", ref)) return e;
    Art* art = as_art(ref);
    if (!art || !parent) return kHostBadParameterErr;
    *parent = visible(art->parent);
    return kHostNoErr;
}

HostErr HOST_API GetArtFirstChild(HostArtRef ref, HostArtRef* child)
{
    if (HostErr e = enter("Art.GetArtFirstChild", ref)) return e;
    Art* art = as_art(ref);
    if (!art || !child) return kHostBadParameterErr;
    *child = art->is_container() ? visible(art->first_child) : nullptr;
    return kHostNoErr;
}

HostErr HOST_API GetArtSibling(HostArtRef ref, HostArtRef* sibling)
{
    if (HostErr e = enter("Art.GetArtSibling", ref)) return e;
    Art* art = as_art(ref);
    if (!art || !sibling) return kHostBadParameterErr;
    *sibling = visible(art->next);
    return kHostNoErr;
}

HostErr HOST_API GetArtPriorSibling(HostArtRef ref, HostArtRef* sibling)
{
    if (HostErr e = enter("Art.GetArtPriorSibling", ref)) return e;
    Art* art = as_art(ref);
    if (!art || !sibling) return kHostBadParameterErr;
    *sibling = visible(art->prev);
    return kHostNoErr;
}

HostErr HOST_API GetArtBounds(HostArtRef ref, HostRect* bounds)
{
    if (HostErr e = enter("Art.GetArtBounds", ref)) return e;
    Art* art = as_art(ref);
    if (!art || !bounds) return kHostBadParameterErr;
    return guarded([&] { return cached_art_bounds(*art, kHostVisibleBounds, bounds); });
}

HostErr HOST_API GetArtTransformBounds(HostArtRef ref, const HostMatrix* matrix, int32_t options, HostRect* bounds)
{
    if (HostErr e = enter("Art.GetArtTransformBounds", ref, options)) return e;
    Art* art = as_art(ref);
    if (!art || !bounds) return kHostBadParameterErr;
    return guarded([&] {
        return matrix ? art_bounds(*art, matrix, options, bounds) : cached_art_bounds(*art, options, bounds);
    });
}

HostErr HOST_API GetArtUserAttr(HostArtRef ref, int32_t which_attr, int32_t* attr)
{
    if (HostErr e = enter("Art.GetArtUserAttr", ref, which_attr)) return e;
    Art* art = as_art(ref);
    if (!art || !attr) return kHostBadParameterErr;
    *attr = art->attributes & which_attr;
    return kHostNoErr;
}

HostErr HOST_API SetArtUserAttr(HostArtRef ref, int32_t which_attr, int32_t attr)
{
    if (HostErr e = enter("Art.SetArtUserAttr", ref, which_attr, attr)) return e;
    Art* art = as_art(ref);
    if (!art || art->is_root()) return kHostBadParameterErr;
    return guarded([&] {
        if (which_attr & kHostArtSelected) Document::set_selected(*art, (attr & kHostArtSelected) != 0);
        const int32_t own = which_attr & (kHostArtLocked | kHostArtHidden);
        art->attributes = (art->attributes & ~own) | (attr & own);
        return kHostNoErr;
    });
}

} // namespace

const HostArtSuite* art_suite()
{
    static const HostArtSuite suite = {NewArt,           DisposeArt,         ReorderArt,    GetArtType,
                                       GetArtParent,     GetArtFirstChild,   GetArtSibling, GetArtPriorSibling,
                                       GetArtBounds,     GetArtTransformBounds, GetArtUserAttr, SetArtUserAttr};
    return &suite;
}

} // namespace simhost
