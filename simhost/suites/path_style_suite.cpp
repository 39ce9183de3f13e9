// AI Path Style: a path's whole paint style, read and written as one record.
#include <cmath>

#include "simhost/document/bounds_cache.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

Art* as_path(HostArtRef ref)
{
    Art* art = as_art(ref);
    return art && art->type == kHostPathArt ? art : nullptr;
}

bool valid_color(const HostColor& color) { return color.kind >= kHostGrayColor && color.kind <= kHostNoneColor; }

// What the host would refuse to paint with: a style the exports could not
// read safely (an unknown color kind, a dash array past its end, a width
// that is not a length).
bool valid_style(const HostPathStyle& style)
{
    const HostDash& dash = style.stroke.dash;
    return valid_color(style.fill.color) && valid_color(style.stroke.color) && std::isfinite(style.stroke.width) &&
           style.stroke.width >= 0 && dash.count >= 0 && dash.count <= kHostMaxDashes;
}

HostErr HOST_API GetPathStyle(HostArtRef ref, HostPathStyle* style)
{
    return host_call("PathStyle.GetPathStyle", args(ref), [&] {
        Art* path = as_path(ref);
        if (!path || !style) return kHostBadParameterErr;
        *style = path->style;
        return kHostNoErr;
    });
}

HostErr HOST_API SetPathStyle(HostArtRef ref, const HostPathStyle* style)
{
    return host_call("PathStyle.SetPathStyle", args(ref), [&] {
        Art* path = as_path(ref);
        if (!path || !style || !valid_style(*style)) return kHostBadParameterErr;
        forget_bounds(*path);
        // A copy that shares its style is given one of its own.
        if (path->style.shared() && path->document()) path->document()->memory.add(SharedStyle::kRecordBytes);
        path->style = *style;
        return kHostNoErr;
    });
}

} // namespace

const HostPathStyleSuite* path_style_suite()
{
    static const HostPathStyleSuite suite = {GetPathStyle, SetPathStyle};
    return &suite;
}

} // namespace simhost
