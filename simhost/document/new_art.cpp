/*
 * Tests type, layer and memory budget before making anything, so these refusals add no object to
 * the document; an object that place() then refuses is disposed.
 */
#include "simhost/document/new_art.h"

#include "simhost/document/text_data.h"

namespace simhost {

HostErr new_art(Document& document, HostArtType type, HostPaintOrder order, Art* prep, Art** out)
{
    *out = nullptr;
    if (type != kHostGroupArt && type != kHostPathArt && type != kHostCompoundPathArt && type != kHostTextArt)
        return kHostBadParameterErr;
    const bool current_layer = order == kHostPlaceAboveAll || order == kHostPlaceBelowAll;
    // A relative order without a prep has no target layer, so the lock test is skipped and place()
    // answers the error.
    const Layer* target = current_layer ? &document.current_layer() : (prep ? prep->layer : nullptr);
    if (target && (target->locked || target->hidden)) return kHostLockedErr;
    // A text object comes with its run and its text path.
    if (!document.memory.fits(kNewArtBytes * (type == kHostTextArt ? 3 : 1))) return kHostOutOfMemoryErr;
    Art& art = document.make(type);
    if (HostErr error = document.place(art, order, prep)) {
        document.dispose(art);
        return error;
    }
    if (type == kHostTextArt) make_text(document, art);
    *out = &art;
    return kHostNoErr;
}

} // namespace simhost
