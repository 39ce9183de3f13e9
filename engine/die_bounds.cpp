// The die and the art, measured from the selection.
#include "engine/die_bounds.h"

#include "common/message_buffer.h"
#include "common/suites.h"

namespace {

// The selection query: any kind of object whose selected
// attribute is set.
const HostMatchingSpec kSelectedSpec = {kHostAnyArt, kHostArtSelected, kHostArtSelected};

void dispose_selection(HostArtRef** matches)
{
    if (matches) sMdMemory->MdMemoryDisposeHandle(reinterpret_cast<HostHandle>(matches));
}

} // namespace

HostErr find_die_bounds(HostRect* die, int32_t include_die)
{
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    HostErr error = sMatchingArt->GetMatchingArt(&kSelectedSpec, 1, &matches, &count);
    if (error) {
        dispose_selection(matches);
        return error;
    }
    if (count == 0) {
        dispose_selection(matches);
        show_message("There is nothing to step - please select the crop box identifying the die.");
        return kHostCantErr;
    }
    for (int32_t i = 0; i < count; ++i) {
        HostArtRef art = (*matches)[i];
        HostArtType type = 0;
        error = sArt->GetArtType(art, &type);
        if (error) {
            dispose_selection(matches);
            return error;
        }
        if (type == kHostGroupArt) continue;
        // The first object that is not a group is the die.
        error = sArt->GetArtTransformBounds(art, nullptr, include_die ? kHostVisibleBounds : kHostGeometricBounds,
                                            die);
        dispose_selection(matches);
        return error;
    }
    dispose_selection(matches);
    show_message("A 'Path' needs to be selected as the Die Bounds.");
    return kHostCantErr;
}

HostErr findartbounds(HostRect* art)
{
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    HostErr error = sMatchingArt->GetMatchingArt(&kSelectedSpec, 1, &matches, &count);
    // The rectangle is only written once there is something to measure, so
    // a selection of groups alone leaves it as the caller set it.
    bool measured = false;
    for (int32_t i = 0; !error && i < count; ++i) {
        HostArtRef object = (*matches)[i];
        HostArtType type = 0;
        error = sArt->GetArtType(object, &type);
        if (error || type == kHostGroupArt) continue;
        HostRect bounds;
        error = sArt->GetArtTransformBounds(object, nullptr, kHostVisibleBounds, &bounds);
        if (error) continue;
        if (measured) {
            HostRect merged;
            sRealMath->RectUnion(art, &bounds, &merged);
            *art = merged;
        } else {
            *art = bounds;
            measured = true;
        }
    }
    dispose_selection(matches);
    if (error) {
        show_message("Problem with findartbounds()");
        return error;
    }
    return kHostNoErr;
}
