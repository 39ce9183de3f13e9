// AI Text Path: the line a point text stands on, and that line as art.
#include "simhost/document/text_data.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API GetTextPath(HostArtRef text_ref, HostTextPathRef* path)
{
    if (path) *path = nullptr;
    return host_call("TextPath.GetTextPath", args(text_ref), [&] {
        Art* art = as_art(text_ref);
        TextData* text = art ? live_text(*art) : nullptr;
        if (!path || !text) return kHostBadParameterErr;
        *path = reinterpret_cast<HostTextPathRef>(&text->path);
        return kHostNoErr;
    });
}

// The text path's art measures as its text and moves it: a point text's
// path is where its line stands.
HostErr HOST_API GetTextPathArt(HostTextPathRef path_ref, HostArtRef* art)
{
    if (art) *art = nullptr;
    return host_call("TextPath.GetTextPathArt", args(path_ref), [&] {
        const TextPath* path = reinterpret_cast<const TextPath*>(path_ref);
        if (!art || !path || !path->art || !live_text(*path->art)) return kHostBadParameterErr;
        *art = to_ref(path->art);
        return kHostNoErr;
    });
}

} // namespace

const HostTextPathSuite* text_path_suite()
{
    static const HostTextPathSuite suite = {GetTextPath, GetTextPathArt};
    return &suite;
}

} // namespace simhost
