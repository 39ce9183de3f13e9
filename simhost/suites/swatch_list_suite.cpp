// AI Swatch List: the current document's swatches, read by index.
//
// A list handle names a document's swatch list and a swatch handle one
// swatch of it; both are checked against the current document, so a handle
// from another document or past the list's end answers an error instead of
// reading stray memory.
#include <algorithm>
#include <cstring>
#include <functional>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Null when no document is open.
std::vector<Swatch>* current_swatches()
{
    SimHost& host = SimHost::current();
    return host.has_document() ? &host.document().swatches() : nullptr;
}

HostSwatchListRef list_ref(std::vector<Swatch>& swatches) { return reinterpret_cast<HostSwatchListRef>(&swatches); }

std::vector<Swatch>* as_list(HostSwatchListRef ref)
{
    std::vector<Swatch>* swatches = current_swatches();
    return swatches && ref == list_ref(*swatches) ? swatches : nullptr;
}

const Swatch* as_swatch(HostSwatchRef ref)
{
    const std::vector<Swatch>* swatches = current_swatches();
    const Swatch* swatch = reinterpret_cast<const Swatch*>(ref);
    if (!swatch || !swatches || swatches->empty()) return nullptr;
    const std::less<const Swatch*> before;
    if (before(swatch, swatches->data()) || !before(swatch, swatches->data() + swatches->size())) return nullptr;
    return swatch;
}

HostErr HOST_API GetSwatchList(HostDocumentRef document, HostSwatchListRef* list)
{
    if (list) *list = nullptr;
    return host_call("SwatchList.GetSwatchList", args(document), [&] {
        if (!list) return kHostBadParameterErr;
        SimHost& host = SimHost::current();
        if (!host.has_document()) return kHostCantErr;
        Document& current = host.document();
        // Only the current document is open in this host.
        if (document && document != reinterpret_cast<HostDocumentRef>(&current)) return kHostBadParameterErr;
        *list = list_ref(current.swatches());
        return kHostNoErr;
    });
}

int32_t HOST_API CountSwatches(HostSwatchListRef ref)
{
    // A planned fault reads as an empty list: this operation has no error code.
    return host_call_or<int32_t>("SwatchList.CountSwatches", args(ref), 0, [&] {
        const std::vector<Swatch>* list = as_list(ref);
        return list ? static_cast<int32_t>(std::min<std::size_t>(list->size(), INT32_MAX)) : 0;
    });
}

HostSwatchRef HOST_API GetNthSwatch(HostSwatchListRef ref, int32_t index)
{
    return host_call_or<HostSwatchRef>("SwatchList.GetNthSwatch", args(ref, index), nullptr, [&]() -> HostSwatchRef {
        std::vector<Swatch>* list = as_list(ref);
        if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
        return reinterpret_cast<HostSwatchRef>(&(*list)[static_cast<std::size_t>(index)]);
    });
}

HostErr HOST_API GetSwatchColor(HostSwatchRef ref, HostColor* color)
{
    return host_call("SwatchList.GetSwatchColor", args(ref), [&] {
        if (!color) return kHostBadParameterErr;
        const Swatch* swatch = as_swatch(ref);
        if (!swatch) return kHostBadParameterErr;
        *color = swatch->color;
        return kHostNoErr;
    });
}

HostErr HOST_API GetSwatchName(HostSwatchRef ref, char* name, int16_t* length)
{
    return host_call("SwatchList.GetSwatchName", args(ref, length ? *length : 0), [&] {
        if (!name || !length || *length <= 0) return kHostBadParameterErr;
        const Swatch* swatch = as_swatch(ref);
        if (!swatch) return kHostBadParameterErr;
        // The buffer holds *length bytes, the terminator among them.
        const std::size_t n = std::min(swatch->name.size(), static_cast<std::size_t>(*length - 1));
        std::memcpy(name, swatch->name.data(), n);
        name[n] = '\0';
        *length = static_cast<int16_t>(n);
        return kHostNoErr;
    });
}

} // namespace

const HostSwatchListSuite* swatch_list_suite()
{
    static const HostSwatchListSuite suite = {GetSwatchList, CountSwatches, GetNthSwatch, GetSwatchColor,
                                              GetSwatchName};
    return &suite;
}

} // namespace simhost
