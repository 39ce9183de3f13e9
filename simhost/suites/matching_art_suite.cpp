// AI Matching Art: the document's objects that match a type and attributes,
// answered as an MdMemory handle of art handles.
//
// Every object at every depth of groups and compound paths is a candidate,
// the containers included, in paint order from back to front with each
// container before its members.  A text object, placed image or plug-in
// object is one entry.  The selected bit is the object's own; the locked and
// hidden bits are also set when a container holding the object, or its
// layer, is locked or hidden, since such art is locked or hidden to the user.
#include <cstring>
#include <functional>
#include <string>

#include "simhost/document/selection.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

bool matches_spec(const Art& art, int32_t attributes, const HostMatchingSpec& spec)
{
    if (spec.type != kHostAnyArt && spec.type != art.type) return false;
    return (attributes & spec.which_attr) == (spec.attr & spec.which_attr);
}

HostErr find(const HostMatchingSpec* specs, int16_t spec_count, HostArtRef*** matches, int32_t* count)
{
    SimHost& host = SimHost::current();
    if (!host.has_document()) return kHostCantErr;
    // Two walks, one to count and one to answer, so that nothing but the
    // answer's handle grows with the document.
    auto each_match = [&](const std::function<void(Art&)>& visit) {
        for_each_with_attributes(host.document(), [&](Art& art, int32_t attributes) {
            for (int16_t i = 0; i < spec_count; ++i)
                if (matches_spec(art, attributes, specs[i])) {
                    visit(art);
                    break;
                }
        });
    };
    std::size_t found = 0;
    each_match([&](Art&) { ++found; });
    if (found == 0) return kHostNoErr;
    const std::size_t bytes = found * sizeof(HostArtRef);
    if (bytes > static_cast<std::size_t>(INT32_MAX)) return kHostOutOfMemoryErr;
    HostHandle handle = nullptr;
    if (HostErr error = host.memory.new_handle(static_cast<int32_t>(bytes), &handle)) return error;
    auto* refs = static_cast<HostArtRef*>(*handle);
    std::size_t filled = 0;
    each_match([&](Art& art) { refs[filled++] = to_ref(&art); });
    *matches = reinterpret_cast<HostArtRef**>(handle);
    *count = static_cast<int32_t>(found);
    return kHostNoErr;
}

std::string describe_specs(const HostMatchingSpec* specs, int16_t spec_count)
{
    std::string text;
    for (int16_t i = 0; specs && i < spec_count; ++i) {
        if (i) text += "; ";
        text += "type " + std::to_string(specs[i].type) + " which " + std::to_string(specs[i].which_attr) +
                " attr " + std::to_string(specs[i].attr);
    }
    return text;
}

HostErr HOST_API GetMatchingArt(const HostMatchingSpec* specs, int16_t spec_count, HostArtRef*** matches,
                                int32_t* count)
{
    if (matches) *matches = nullptr;
    if (count) *count = 0;
    const auto described_specs = described([&] { return describe_specs(specs, spec_count); });
    return host_call("MatchingArt.GetMatchingArt", args(spec_count, described_specs), [&] {
        if (!matches || !count || (spec_count > 0 && !specs) || spec_count < 0) return kHostBadParameterErr;
        return find(specs, spec_count, matches, count);
    });
}

HostErr HOST_API GetSelectedArt(HostArtRef*** matches, int32_t* count)
{
    if (matches) *matches = nullptr;
    if (count) *count = 0;
    return host_call("MatchingArt.GetSelectedArt", args(), [&] {
        if (!matches || !count) return kHostBadParameterErr;
        const HostMatchingSpec selected{kHostAnyArt, kHostArtSelected, kHostArtSelected};
        return find(&selected, 1, matches, count);
    });
}

} // namespace

const HostMatchingArtSuite* matching_art_suite()
{
    static const HostMatchingArtSuite suite = {GetMatchingArt, GetSelectedArt};
    return &suite;
}

} // namespace simhost
