/*
 * Joins the visible bounds of the printing layers' top-level art into one rectangle and adds the
 * margin. The vertical axis points up, so top is the largest value and bottom the smallest.
 */
#include "formats/out/plate_frame.h"

#include <algorithm>

#include "simhost/document/geometry.h"

namespace formats {

std::optional<HostRect> printing_bounds(simhost::Document& document)
{
    std::optional<HostRect> all;
    for (const auto& layer : document.layers()) {
        if (layer->hidden) continue;
        for (simhost::Art* art = layer->root->first_child; art; art = art->next) {
            if (art->attributes & kHostArtHidden) continue;
            HostRect r{};
            if (simhost::art_bounds(*art, nullptr, kHostVisibleBounds, &r) != kHostNoErr) continue;
            // An empty group measures as the empty rectangle at the origin:
            // it shows nothing, so it widens nothing.
            if (art->is_container() && r.left == 0 && r.right == 0 && r.top == 0 && r.bottom == 0) continue;
            // The first rectangle starts the union; starting from zeros would always draw in the
            // origin.
            if (!all) {
                all = r;
            } else {
                all->left = std::min(all->left, r.left);
                all->right = std::max(all->right, r.right);
                all->top = std::max(all->top, r.top);
                all->bottom = std::min(all->bottom, r.bottom);
            }
        }
    }
    return all;
}

HostRect plate_frame(simhost::Document& document, HostReal margin)
{
    const auto all = printing_bounds(document);
    // The page is returned as it is, without the margin.
    if (!all) return document.page;
    // Left 10, top 100, right 60, bottom 40 with margin 18 becomes -8, 118, 78, 22.
    return {all->left - margin, all->top + margin, all->right + margin, all->bottom - margin};
}

} // namespace formats
