#include "formats/out/outline.h"

namespace formats {

namespace {

// The first path at or above art in its list of siblings.
const simhost::Art* path_from(const simhost::Art* art)
{
    while (art && art->type != kHostPathArt) art = art->next;
    return art;
}

} // namespace

Outline::iterator& Outline::iterator::operator++()
{
    figure_ = compound_ ? path_from(figure_->next) : nullptr;
    return *this;
}

Outline::iterator Outline::begin() const
{
    if (art_->type == kHostPathArt) return {art_, false};
    if (art_->type == kHostCompoundPathArt) return {path_from(art_->first_child), true};
    return end();
}

bool is_straight(const HostPathSegment& from, const HostPathSegment& to)
{
    return from.out.h == from.p.h && from.out.v == from.p.v && to.in.h == to.p.h && to.in.v == to.p.v;
}

} // namespace formats
