/*
 * Finds the style that a path or compound path paints with, and uses it to pick the member that
 * clips a group.
 */
#include "formats/out/art_view.h"

namespace formats {

const HostPathStyle& style_of(const simhost::Art& art)
{
    if (art.type == kHostCompoundPathArt && art.first_child) return art.first_child->style;
    return art.style;
}

const simhost::Art* clip_member(const simhost::Art& group)
{
    // Without the clipped flag, members marked as clipping do not count; otherwise the first match
    // in sibling order wins.
    if (!group.clipped) return nullptr;
    for (const simhost::Art* child = group.first_child; child; child = child->next)
        if ((child->type == kHostPathArt || child->type == kHostCompoundPathArt) && style_of(*child).clip) return child;
    return nullptr;
}

} // namespace formats
