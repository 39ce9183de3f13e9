#include "formats/out/plate_frame.h"

#include <algorithm>

#include "simhost/document/geometry.h"

namespace formats {

HostRect plate_frame(simhost::Document& document, HostReal margin)
{
    bool any = false;
    HostRect all = document.page;
    for (const auto& layer : document.layers()) {
        if (layer->hidden) continue;
        for (simhost::Art* art = layer->root->first_child; art; art = art->next) {
            if (art->attributes & kHostArtHidden) continue;
            HostRect r{};
            if (simhost::art_bounds(*art, nullptr, kHostVisibleBounds, &r) != kHostNoErr) continue;
            if (!any) {
                all = r;
                any = true;
            } else {
                all.left = std::min(all.left, r.left);
                all.right = std::max(all.right, r.right);
                all.top = std::max(all.top, r.top);
                all.bottom = std::min(all.bottom, r.bottom);
            }
        }
    }
    if (!any) return document.page;
    return {all.left - margin, all.top + margin, all.right + margin, all.bottom - margin};
}

} // namespace formats
