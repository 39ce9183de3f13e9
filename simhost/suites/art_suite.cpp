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

// A call that answers what read finds in the art the handle names.
template <typename T, typename Read> HostErr read_art(std::string_view op, HostArtRef ref, T* out, Read&& read) noexcept
{
    // On an error *out keeps what the caller had in it, unlike NewArt, which clears its result
    // first.
    return host_call(op, args(ref), [&] {
        Art* art = as_art(ref);
        if (!art || !out) return kHostBadParameterErr;
        *out = read(*art);
        return kHostNoErr;
    });
}

// A call that answers the bounds of the art the handle names.
template <typename... Args>
HostErr measure_art(std::string_view op, std::tuple<const Args&...> shown, HostArtRef ref, const HostMatrix* matrix,
                    int32_t options, HostRect* bounds) noexcept
{
    // The operation passes its own shown values, since the two callers journal different
    // parameters.
    return host_call(op, shown, [&] {
        Art* art = as_art(ref);
        if (!art || !bounds) return kHostBadParameterErr;
        // Without a matrix the bounds come through the cache; with one they are worked out for
        // that matrix by art_bounds. GetArtTransformBounds with a null matrix therefore takes the
        // cached way too, with the caller's options.
        return matrix ? art_bounds(*art, matrix, options, bounds) : cached_art_bounds(*art, options, bounds);
    });
}

HostErr HOST_API NewArt(HostArtType type, HostPaintOrder order, HostArtRef prep, HostArtRef* art)
{
    // Cleared before host_call, so the caller finds null however early the call ends.
    if (art) *art = nullptr;
    return host_call("Art.NewArt", args(type, order, prep), [&] {
        // A null prep is allowed, but a non-null one must be live. as_art turns a disposed handle
        // into null, so without this test new_art would take it for no prep at all.
        if (!art || (prep && !as_art(prep))) return kHostBadParameterErr;
        SimHost& host = SimHost::current();
        if (!host.has_document()) return kHostCantErr;
        Art* made = nullptr;
        // made starts as null and is handed back even with an error, so an error that leaves it
        // alone gives a null handle.
        HostErr error = new_art(host.document(), type, order, as_art(prep), &made);
        *art = to_ref(made);
        return error;
    });
}

HostErr HOST_API DisposeArt(HostArtRef ref)
{
    return host_call("Art.DisposeArt", args(ref), [&] {
        Art* art = as_art(ref);
        // A layer root is refused here: it belongs to its layer and is not art to the plug-in, as
        // in visible.
        if (!art || art->is_root()) return kHostBadParameterErr;
        SimHost::current().document().dispose(*art);
        return kHostNoErr;
    });
}

HostErr HOST_API ReorderArt(HostArtRef ref, HostPaintOrder order, HostArtRef prep)
{
    return host_call("Art.ReorderArt", args(ref, order, prep), [&] {
        Art* art = as_art(ref);
        if (!art || art->is_root() || (prep && !as_art(prep))) return kHostBadParameterErr;
        Document& document = SimHost::current().document();
        // The old place is noted before unlink, because the way back after a failed place depends
        // on it.
        Art* parent = art->parent;
        Art* below = art->prev;
        document.unlink(*art);
        HostErr error = document.place(*art, order, as_art(prep));
        // The way back depends on what is left in the parent. With children A, B, C in next order,
        // B goes above A, its old prev; A had no prev, so it goes below B, now the first child; an
        // only child goes back inside the empty parent. The plug-in still gets the error of the
        // first place.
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
    return read_art("Art.GetArtType", ref, type, [](Art& art) { return art.type; });
}

// Art directly under a layer root answers a null parent with kHostNoErr, so null marks the top
// level and not a failure.
HostErr HOST_API GetArtParent(HostArtRef ref, HostArtRef* parent)
{
    return read_art("Art.GetArtParent", ref, parent, [](Art& art) { return visible(art.parent); });
}

HostErr HOST_API GetArtFirstChild(HostArtRef ref, HostArtRef* child)
{
    // Art that is not a container answers null without an error, so a walk over the tree need not
    // check types first.
    return read_art("Art.GetArtFirstChild", ref, child,
                    [](Art& art) { return art.is_container() ? visible(art.first_child) : nullptr; });
}

HostErr HOST_API GetArtSibling(HostArtRef ref, HostArtRef* sibling)
{
    return read_art("Art.GetArtSibling", ref, sibling, [](Art& art) { return visible(art.next); });
}

HostErr HOST_API GetArtPriorSibling(HostArtRef ref, HostArtRef* sibling)
{
    return read_art("Art.GetArtPriorSibling", ref, sibling, [](Art& art) { return visible(art.prev); });
}

HostErr HOST_API GetArtBounds(HostArtRef ref, HostRect* bounds)
{
    return measure_art("Art.GetArtBounds", args(ref), ref, nullptr, kHostVisibleBounds, bounds);
}

HostErr HOST_API GetArtTransformBounds(HostArtRef ref, const HostMatrix* matrix, int32_t options, HostRect* bounds)
{
    return measure_art("Art.GetArtTransformBounds", args(ref, options), ref, matrix, options, bounds);
}

// Bits outside which_attr come back as 0. For art that is selected and locked, asking for
// kHostArtLocked alone answers just the locked bit.
HostErr HOST_API GetArtUserAttr(HostArtRef ref, int32_t which_attr, int32_t* attr)
{
    return host_call("Art.GetArtUserAttr", args(ref, which_attr), [&] {
        Art* art = as_art(ref);
        if (!art || !attr) return kHostBadParameterErr;
        *attr = art->attributes & which_attr;
        return kHostNoErr;
    });
}

HostErr HOST_API SetArtUserAttr(HostArtRef ref, int32_t which_attr, int32_t attr)
{
    return host_call("Art.SetArtUserAttr", args(ref, which_attr, attr), [&] {
        Art* art = as_art(ref);
        if (!art || art->is_root()) return kHostBadParameterErr;
        // Selection goes through Document::set_selected and is not written as a plain bit below.
        // It runs first, and the attributes are read again afterwards, so the mask below keeps
        // what it left there.
        if (which_attr & kHostArtSelected) Document::set_selected(*art, (attr & kHostArtSelected) != 0);
        // Of the remaining bits just locked and hidden can be written; others in which_attr are
        // passed over without an error. With which_attr kHostArtLocked and attr kHostArtLocked |
        // kHostArtHidden, own is kHostArtLocked: the art becomes locked and its hidden bit stays
        // as it was.
        const int32_t own = which_attr & (kHostArtLocked | kHostArtHidden);
        art->attributes = (art->attributes & ~own) | (attr & own);
        return kHostNoErr;
    });
}

} // namespace

const HostArtSuite* art_suite()
{
    // The entries are matched to the suite's members by position. The four handle-walking
    // functions share one signature, so swapping two of them would still compile.
    static const HostArtSuite suite = {NewArt,           DisposeArt,         ReorderArt,    GetArtType,
                                       GetArtParent,     GetArtFirstChild,   GetArtSibling, GetArtPriorSibling,
                                       GetArtBounds,     GetArtTransformBounds, GetArtUserAttr, SetArtUserAttr};
    return &suite;
}

} // namespace simhost
