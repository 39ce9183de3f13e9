// Distortion compensation: every unlocked object scaled in v about the
// die's bottom edge, one object at a time.
#include "engine/distortion.h"

#include <cmath>

#include "colortext/art_transforms.h"
#include "common/suites.h"

void apply_distortion(HostReal factor, HostReal base)
{
    // A factor that is not a positive finite number would flatten, mirror
    // or lose the art: such a distortion is left undone.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    HostMatchingSpec unlocked;
    unlocked.type = kHostAnyArt;
    unlocked.which_attr = kHostArtLocked;
    unlocked.attr = 0;
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    HostErr error = sMatchingArt->GetMatchingArt(&unlocked, 1, &matches, &count);

    for (int32_t i = 0; !error && matches && i < count; ++i) {
        HostArtRef art = (*matches)[i];
        HostRect bounds;
        error = sArt->GetArtBounds(art, &bounds);
        if (error) break;
        // Scaled about its own centre c, the object must also move by
        // (factor - 1)(c - base) for its centre to land where a scale about
        // the base line would put it.
        const HostReal height = bounds.top - bounds.bottom;
        const HostReal shift = (factor - 1) * (bounds.top - base) - (factor - 1) * height / 2;
        error = transform_art(art, 0, 0, 0, 1, factor);
        if (!error) error = transform_art(art, 0, shift, 0, 1, 1);
    }
    if (matches) static_cast<void>(sMdMemory->MdMemoryDisposeHandle(reinterpret_cast<HostHandle>(matches)));
}
